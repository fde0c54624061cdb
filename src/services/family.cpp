/*
 * Keeps the children's list in step with their numbered folders and decides whose settings file is
 * open. Initialize comes first: it sets the store that the other calls use, reads the list and
 * opens the file of the child who played last. AddChild and RemoveChild change the folder on disk
 * before the list and then call Save, while Switch opens the other file before it moves the
 * current index. Index 0 is the child numbered 0; other indexes can shift when a child is removed,
 * but numbers do not.
 */
#include "services/family.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/store/profile_folders.h"
#include "platform/store/settings_store.h"
#include "services/calm_mode.h"

namespace game {

namespace {

constexpr int MAX_FOLDER_ID = 99;  // folder numbers stay short; removed children's numbers are reused
constexpr const char* ANIMAL_SPRITES[Family::ANIMAL_COUNT] = {
    "launchers/panda_0_0", "launchers/owl_0_0",       "launchers/crab_0_0",
    "launchers/bird_0_0",  "launchers/turtle_0_0",    "launchers/snake_0_0",
    "launchers/chick_0_0", "launchers/crocodile_0_0", "logo/lion_0_9"};

// Keys use the child's stable number, not the index: number 3 gives "Child.3.Animal" wherever that
// child stands in the list.
std::string ChildKey(int id, const char* field) { return "Child." + std::to_string(id) + "." + field; }

/// A folder name that is a child's number, or 0 for any other folder (left alone).
int FolderId(const std::string& name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be the number as std::to_string would write it, or FolderOf would lead
    // to another folder: "12" gives 12, while "012", "12a" and "100" give 0. An empty name fails
    // in from_chars, so name[0] is not read for it.
    const bool plain = error == std::errc() && end == name.data() + name.size() && name[0] != '0';
    return plain && id >= 1 && id <= MAX_FOLDER_ID ? id : 0;
}

}  // namespace

const char* ChildAnimalSprite(int animal) { return ANIMAL_SPRITES[std::clamp(animal, 0, Family::ANIMAL_COUNT - 1)]; }

Family::Family(std::vector<std::string> keys) : machineKeys(std::move(keys)) {}
Family::~Family() = default;

// ReadList must run before the switch because it sets the current index. No machine keys are
// carried over here, unlike in Switch: the file being opened already has the latest ones. Calm
// mode is applied again because the settings now come from another file.
void Family::Initialize() {
    engine::Application& app = App();
    store = &app.DeviceSettings();
    if (app.DataFolder().empty()) {
        children = {Child{}};  // settings in memory only: one child, nothing to list
        return;
    }
    ReadList();
    if (current != 0) {
        // The file of the child who played last holds the machine's settings as they were left.
        app.Settings().SwitchTo(FolderOf(IdOf(current)) / "settings.json", {});
        ApplyStoredCalmMode(app);
    }
}

std::vector<int> Family::FolderIds() const {
    std::vector<int> ids = {0};
    for (const std::string& name : engine::SubfolderNames(App().DataFolder() / CHILDREN_FOLDER))
        if (const int id = FolderId(name)) ids.push_back(id);
    // Sorts by number, so 10 follows 9 whatever order the folders were listed in, and 0 stays in
    // front. The cut to MAX_CHILDREN in ReadList thus keeps the first child and the lowest
    // numbers.
    std::sort(ids.begin() + 1, ids.end());
    return ids;
}

// Works in two passes: the first loads the stored portraits and notes the children without one,
// the second picks theirs. Choosing during the first pass could give away an animal that a later
// child already has in the store.
void Family::ReadList() {
    engine::Log& log = App().GetLog();
    std::vector<int> ids = FolderIds();
    if (static_cast<int>(ids.size()) > MAX_CHILDREN) {
        log.Warning("The data folder holds " + std::to_string(ids.size()) +
                    " children's folders; the game shows the first " + std::to_string(MAX_CHILDREN) +
                    " and leaves the others as they are");
        ids.resize(MAX_CHILDREN);
    }
    children.clear();
    std::vector<int> rebuilt;
    for (const int id : ids) {
        Child child{.id = id, .portrait = {}};
        if (store->HasKey(ChildKey(id, "Animal"))) {
            child.portrait = {store->GetIntInRange(ChildKey(id, "Animal"), 0, 0, ANIMAL_COUNT - 1),
                              store->GetIntInRange(ChildKey(id, "Colour"), 0, 0, COLOUR_COUNT - 1)};
        } else if (id != 0 || store->HasKey(CURRENT_KEY)) {
            rebuilt.push_back(id);  // the first child of a machine with one child has no entry yet
            // -1 matches no animal, so children still waiting for a portrait do not make
            // FreePortrait treat animal 0 as taken.
            child.portrait = {-1, -1};
        }
        children.push_back(child);
    }
    for (Child& child : children)
        if (std::find(rebuilt.begin(), rebuilt.end(), child.id) != rebuilt.end()) {
            child.portrait = FreePortrait();
            SaveChild(child);
        }
    if (!rebuilt.empty()) {
        std::string folders;
        for (const int id : rebuilt) folders += (folders.empty() ? "" : ", ") + FolderOf(id).string();
        log.Warning("The children's list in " + store->File().string() +
                    " did not name every child; rebuilt from the profile folders (" + folders +
                    " given new portraits), and every child's progress is kept");
    }
    const int currentId = store->GetIntInRange(CURRENT_KEY, 0, 0, MAX_FOLDER_ID);
    current = 0;
    for (int i = 0; i < Count(); ++i)
        if (children[i].id == currentId) current = i;
    // The search leaves index 0 when nothing matches. With a stored 3 and only children 0, 1 and 2
    // listed, the number at index 0 differs from 3, so the key is set back to 0.
    if (children[current].id != currentId) {
        log.Warning("The child who played last (" + std::to_string(currentId) +
                    ") has no profile folder; the first child plays");
        store->SetInt(CURRENT_KEY, 0);
    }
    store->Flush();
}

// The index must be within 0 .. Count() - 1; the assert is compiled out under NDEBUG.
ChildPortrait Family::Portrait(int index) const {
    assert(index >= 0 && index < Count() && "no child at this index");
    return children[index].portrait;
}

int Family::IdOf(int index) const {
    assert(index >= 0 && index < Count() && "no child at this index");
    return children[index].id;
}

ChildPortrait Family::FreePortrait() const {
    // A new animal for each child; the colours turn round with them, so no two children ever look alike.
    for (int animal = 0; animal < ANIMAL_COUNT; ++animal) {
        const bool taken =
            std::any_of(children.begin(), children.end(), [&](const Child& c) { return c.portrait.animal == animal; });
        // The colour follows from the animal: animal 2 gets colour 2, animal 7 gets colour 1. Six
        // children at most cannot use up nine animals, so the loop finds a free one before the
        // fallback below.
        if (!taken) return {animal, animal % COLOUR_COUNT};
    }
    return {0, 0};
}

std::filesystem::path Family::FolderOf(int id) const {
    return id == 0 ? App().DataFolder() : App().DataFolder() / CHILDREN_FOLDER / std::to_string(id);
}

// Only sets the values; the callers flush once after their whole batch.
void Family::SaveChild(const Child& child) {
    store->SetInt(ChildKey(child.id, "Animal"), child.portrait.animal);
    store->SetInt(ChildKey(child.id, "Colour"), child.portrait.colour);
}

// Writes every child, not just the changed one, so the first child also gets an entry once the
// list is saved. ReadList relies on this: when CURRENT_KEY exists, a missing entry for child 0
// counts as lost.
void Family::Save() {
    for (const Child& child : children) SaveChild(child);
    store->SetInt(CURRENT_KEY, children[current].id);
    store->Flush();
    ++revision;
}

bool Family::CanAdd() const { return Count() < MAX_CHILDREN && !App().DataFolder().empty() && store->Writable(); }

int Family::AddChild() {
    engine::Log& log = App().GetLog();
    if (!CanAdd()) {
        log.Warning(Count() >= MAX_CHILDREN
                        ? "There are " + std::to_string(MAX_CHILDREN) + " children already; no more can be added"
                        : std::string("This run saves nothing, so no child can be added"));
        return -1;
    }
    // Takes the lowest free number: with 0, 1 and 3 listed, the new child is 2. It stays far below
    // MAX_FOLDER_ID, so FolderId accepts the folder at the next start.
    int id = 1;
    while (std::any_of(children.begin(), children.end(), [&](const Child& c) { return c.id == id; })) ++id;
    std::string error;
    if (!engine::MakeFolder(FolderOf(id), error)) {
        log.Warning("Cannot make the new child's folder " + FolderOf(id).string() + " (" + error + ")");
        return -1;
    }
    // FreePortrait runs before the new child is in the list, so it compares only with the others.
    // The folder already exists here; a failure to make it has left the list unchanged.
    children.push_back({.id = id, .portrait = FreePortrait()});
    log.Info("A child was added: " + std::to_string(id));
    Save();
    const int index = Count() - 1;
    Switch(index);
    return index;
}

bool Family::RemoveChild(int index) {
    engine::Log& log = App().GetLog();
    if (index <= 0 || index >= Count() || !store->Writable()) {
        log.Warning("The child at " + std::to_string(index) + " cannot be removed");
        return false;
    }
    const int id = children[index].id;
    // Moves the open settings to the first child's file before the folder holding the current one
    // is deleted. If the deletion then fails, the child stays listed but the first child is
    // playing.
    if (current == index) Switch(0);
    std::string error;
    if (!engine::RemoveFolder(FolderOf(id), error)) {
        log.Warning("Cannot remove the child's folder " + FolderOf(id).string() + " (" + error + "); the child stays");
        return false;
    }
    // The list changes only after the folder is gone, since ReadList would bring back a child
    // whose folder remained.
    children.erase(children.begin() + index);
    // Later children move down one place: with current 3, removing index 1 makes it 2, still the
    // same child.
    if (current > index) --current;
    store->DeleteKey(ChildKey(id, "Animal"));
    store->DeleteKey(ChildKey(id, "Colour"));
    log.Info("A child was removed: " + std::to_string(id));
    Save();
    return true;
}

// A bad index or the current one is ignored without a warning. The machine's keys go along to the
// other child's file, and Save then records who plays and raises the revision.
void Family::Switch(int index) {
    if (index < 0 || index >= Count() || index == current) return;
    App().Settings().SwitchTo(FolderOf(children[index].id) / "settings.json", machineKeys);
    current = index;
    App().GetLog().Info("Child " + std::to_string(children[index].id) + " plays now");
    Save();
}

}  // namespace game
