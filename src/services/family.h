#pragma once
// The children who play on this machine, each with a zoo of their own: up to six, each shown as an
// animal portrait (one of nine animals and a colour; no names, nothing to read). A child's progress
// is the game's ordinary settings file in a profile folder of its own: the first child's is the data
// folder itself, so a profile from before there were children is that child, untouched; every other
// child's is children/<number> inside it. The application's settings store holds the current
// child's file; a switch writes it and opens the other's.
//
// What belongs to the machine rather than to a child (the volumes, the screen mode, calm motion;
// the window's own file stays in the data folder) follows every switch: one speaker and one screen
// serve all the children, and a parent who turned the sound down does not find it loud again after
// a sibling's turn. The game names those keys when it creates the service.
//
// The list (each child's portrait, who plays now, and what the play-time limit keeps) is in the
// device store (Application::DeviceSettings), written atomically like the settings, under the same
// one-copy lock. The
// profile folders are the truth: a child whose folder is there is in the list whatever the file
// says, so a damaged or lost list is rebuilt from the folders with a warning and no child's progress
// is lost to it. With one child nothing is written: the game starts exactly as it did before.
#include <string>
#include <vector>

#include "platform/app/service.h"
#include "platform/store/settings_store.h"

namespace game {

struct ChildPortrait {
    int animal = 0;  ///< 0 .. ANIMAL_COUNT - 1, see ChildAnimalSprite
    int colour = 0;  ///< 0 .. COLOUR_COUNT - 1, see ChildColour
    bool operator==(const ChildPortrait&) const = default;
};

class Family : public engine::ServiceSingleton<Family> {
public:
    static constexpr int MAX_CHILDREN = 6;
    static constexpr int ANIMAL_COUNT = 9;
    static constexpr int COLOUR_COUNT = 6;
    static constexpr const char* CHILDREN_FOLDER = "children";
    static constexpr const char* CURRENT_KEY = "Family.Current";

    /// `machineKeys`: the settings that belong to the machine and follow every switch.
    explicit Family(std::vector<std::string> machineKeys = {});
    ~Family() override;

    /// Reads the list, rebuilding it from the profile folders where it falls short, and opens the
    /// current child's settings (the first child's are open already).
    void Initialize() override;

    int Count() const { return static_cast<int>(children.size()); }
    /// The index (0 .. Count() - 1) of the child playing now.
    int Current() const { return current; }
    ChildPortrait Portrait(int index) const;
    /// The stable number of the child at `index` (0 for the first): it names the child's folder and
    /// its entries in the list, and outlives the removal of other children.
    int IdOf(int index) const;
    /// Changes whenever the list or the current child changes, so views can redraw.
    int Revision() const { return revision; }

    /// Room for one more child, and a list that can be saved.
    bool CanAdd() const;
    /// Adds a child with a portrait no other child has, makes it the one playing, and returns its
    /// index; -1 (with a warning) when there is no room or its folder cannot be made.
    int AddChild();
    /// Removes the child at `index` and its progress; the first child (whose folder is the data
    /// folder) cannot be removed, only reset. The first child plays next if it was this one.
    bool RemoveChild(int index);
    /// Makes the child at `index` the one playing: its own level, story and launchers from now on.
    void Switch(int index);

    /// The store the list is kept in, for services that keep per-child records beside it.
    engine::SettingsStore& Store() { return *store; }

private:
    struct Child {
        int id = 0;
        ChildPortrait portrait;
    };

    void ReadList();
    std::vector<int> FolderIds() const;
    ChildPortrait FreePortrait() const;
    std::filesystem::path FolderOf(int id) const;
    void SaveChild(const Child& child);
    void Save();

    std::vector<std::string> machineKeys;
    engine::SettingsStore* store = nullptr;  // the application's device store
    std::vector<Child> children;
    int current = 0;
    int revision = 0;
};

/// The portrait's animal picture (the launcher badges, and the lion of the logo).
const char* ChildAnimalSprite(int animal);

}  // namespace game
