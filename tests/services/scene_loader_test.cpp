/*
 * Checks the loader's two announcements, a start when a load is requested and an end once the new
 * scene is active, and the requests that reach it over the bus. The fixture records both kinds of
 * event, and tests compare their keys, scene id and operation with the loader's state. Refused
 * loads matter as much as good ones: they announce a start with a null operation, log an error and
 * bring no end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/scene_load_fixture.h"

using namespace game;
using testing_support::Logged;

namespace {

using Keys = std::vector<std::string>;

// Gives null both when the value is not an object, as with the null loader of a refused load, and
// when the object is of another type. A payload without the key still throws.
const engine::SceneLoadOperation* OperationIn(const EventData& data) {
    const auto* object = std::get_if<EventObject>(&data[SceneLoader::LOADER_KEY]);
    return object ? object->TryAs<engine::SceneLoadOperation>() : nullptr;
}

class SceneLoaderTest : public testing_support::SceneLoadTest {
protected:
    void SetUp() override { StartApp(); }

    /// Runs every OnSceneNeedLoad handler, as a raiser of that event would.
    void RaiseNeedLoad(const EventData* data) {
        const EventHandlerLists::List handlers = manager.Handlers().Get(BusEvent::OnSceneNeedLoad);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(handlers);
        for (const MethodContainer& handler : *handlers) handler(data);
    }
};

TEST_F(SceneLoaderTest, AnnouncesTheStartAndTheEndOfALoad) {
    struct Case {
        bool needUI, uiNeedDelay;
        Keys startKeys;
    };
    // uiNeedDelay is announced only together with needUI: the second row asks for the delay
    // without the screen, and the key is dropped.
    const Case cases[] = {
        {false, false, {"EventId", "id", "loader", "needUI"}},
        {false, true, {"EventId", "id", "loader", "needUI"}},
        {true, false, {"EventId", "id", "loader", "needUI", "uiNeedDelay"}},
        {true, true, {"EventId", "id", "loader", "needUI", "uiNeedDelay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "needUI " << c.needUI << ", uiNeedDelay " << c.uiNeedDelay);
        // Clears what the last case recorded, so that each count of one below belongs to this load
        // alone.
        events = {};
        sceneLoader.LoadScene("Next", c.needUI, c.uiNeedDelay);
        const engine::SceneLoadOperation* op = sceneLoader.Loader();
        ASSERT_NE(op, nullptr);
        // No frame has run yet, so the start must be announced from within LoadScene.
        ASSERT_EQ(events.starts.size(), 1u);
        const EventData& start = events.starts[0];
        // Keys() lists keys in the order they were added, so this pins their order as well as
        // their presence.
        EXPECT_EQ(start.Keys(), c.startKeys);
        EXPECT_EQ(start.EventId(), "OnSceneLoadStart");
        EXPECT_EQ(start.Get<int>("id"), NEXT);
        EXPECT_EQ(OperationIn(start), op);
        EXPECT_EQ(start.Get<bool>("needUI"), c.needUI);
        // The key is missing in the other cases, and reading it there would fail.
        if (c.needUI) {
            EXPECT_EQ(start.Get<bool>("uiNeedDelay"), c.uiNeedDelay);
        }
        EXPECT_TRUE(events.ends.empty()) << "the end waits for the new scene";

        RunUntilDone(*op);
        // One more frame gives a repeated end event the chance to show up before the count is
        // checked.
        app->RunFrame();
        ASSERT_EQ(events.ends.size(), 1u) << "exactly one end per load";
        const EventData& end = events.ends[0];
        // Who wanted a loading screen is told only at the start; the end carries just the id and
        // the operation.
        EXPECT_EQ(end.Keys(), (Keys{"EventId", "id", "loader"}));
        EXPECT_EQ(end.EventId(), "OnSceneLoadEnd");
        EXPECT_EQ(end.Get<int>("id"), NEXT);
        EXPECT_EQ(OperationIn(end), op);
        EXPECT_EQ(events.sceneAtEnd[0], "Next") << "the end comes once the new scene is active";
    }
}

TEST_F(SceneLoaderTest, TheEndOfEachLoadCarriesTheMostRecentOperation) {
    // The second load is requested before the first has run a frame, so both are pending together.
    sceneLoader.LoadScene(NEXT, false, false);
    const engine::SceneLoadOperation* first = sceneLoader.Loader();
    sceneLoader.LoadScene(START, false, false);
    const engine::SceneLoadOperation* second = sceneLoader.Loader();
    ASSERT_NE(first, second);
    RunUntilDone(*second);
    // Waiting for the second operation is enough to see both ends, because the loads finish in the
    // order they were requested.
    ASSERT_EQ(events.ends.size(), 2u);
    EXPECT_EQ(events.ends[0].Get<int>("id"), NEXT);
    EXPECT_EQ(events.ends[1].Get<int>("id"), START);
    EXPECT_EQ(events.sceneAtEnd, (std::vector<std::string>{"Next", "Start"}));
    // Each end names its own scene in "id", but its "loader" is the loader's latest operation. The
    // first end therefore pairs NEXT with the operation that loads START, and a handler must not
    // assume that the two belong together.
    EXPECT_EQ(OperationIn(events.ends[0]), second);
    EXPECT_EQ(OperationIn(events.ends[1]), second);
}

TEST_F(SceneLoaderTest, ARefusedLoadIsLoggedAnnouncedWithoutAnOperationAndNeverEnds) {
    struct Case {
        const char* name;
        std::function<void(SceneLoader&)> load;
        int id;
        const char* error;
    };
    // An unknown name is reported by the loader itself and announced as -1. A bad index is
    // announced unchanged, as 7 or -1, and the error has the wording used for indexes.
    const Case cases[] = {
        {"a name not in the build", [](SceneLoader& s) { s.LoadScene("Nowhere", true, true); }, -1,
         "SceneLoader: no scene called 'Nowhere' is in the build"},
        {"an index past the last", [](SceneLoader& s) { s.LoadScene(7, true, false); }, 7,
         "Scene 7 cannot be loaded: no scene has that build index"},
        {"a negative index", [](SceneLoader& s) { s.LoadScene(-1, false, false); }, -1,
         "Scene -1 cannot be loaded: no scene has that build index"},
    };
    sceneLoader.LoadScene(NEXT, false, false);  // an earlier load, so a stale operation would show
    RunUntilDone(*sceneLoader.Loader());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events = {};
        c.load(sceneLoader);
        EXPECT_TRUE(Logged(*app, c.error));
        EXPECT_EQ(sceneLoader.Loader(), nullptr);
        ASSERT_EQ(events.starts.size(), 1u);
        EXPECT_EQ(events.starts[0].Get<int>("id"), c.id);
        // The key is present with an empty value, so handlers can look it up without a throw but
        // must check what it holds.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(events.starts[0]["loader"])) << "a null loader";
        // Ten frames leave time for a late end event or a scene change, and neither may come.
        testing_support::RunFrames(*app, 10);
        EXPECT_TRUE(events.ends.empty());
        EXPECT_EQ(ActiveScene(), "Next");
    }
}

TEST_F(SceneLoaderTest, OnSceneNeedLoadLoadsByIndexOrNameAndRejectsOtherIds) {
    struct Case {
        const char* name;
        std::function<void(EventData&)> fill;
        int loadedId;  // the id of the load started, or NONE
        const char* error;
    };
    // Cannot be -1, which is the id announced for an unknown name: that case still raises a start
    // event, while NONE stands for no start at all.
    constexpr int NONE = -100;
    // Only an int or a text counts as an id. The float 1.0 and the bool true are not converted to
    // an index but rejected, and so is a null value.
    const Case cases[] = {
        {"a build index", [](EventData& d) { d.Add("id", NEXT); }, NEXT, nullptr},
        {"a scene name", [](EventData& d) { d.Add("id", "Slow"); }, SLOW, nullptr},
        {"a scene path", [](EventData& d) { d.Add("id", "Scenes/Next.scene"); }, NEXT, nullptr},
        {"a name not in the build", [](EventData& d) { d.Add("id", "Nowhere"); }, -1,
         "SceneLoader: no scene called 'Nowhere' is in the build"},
        {"a float", [](EventData& d) { d.Add("id", 1.0f); }, NONE, "OnSceneNeedLoad [id] have unsupported type"},
        {"a bool", [](EventData& d) { d.Add("id", true); }, NONE, "OnSceneNeedLoad [id] have unsupported type"},
        {"a null value", [](EventData& d) { d.Add("id", EventValue{}); }, NONE,
         "OnSceneNeedLoad [id] have unsupported type"},
        {"no id", [](EventData&) {}, NONE, "OnSceneNeedLoad no [id] field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events = {};
        // An error left from the case before could satisfy this one's check, and the cases without
        // an error require an empty log.
        app->GetLog().ClearCaptured();
        EventData data("OnSceneNeedLoad");
        c.fill(data);
        RaiseNeedLoad(&data);
        if (c.error)
            EXPECT_TRUE(Logged(*app, c.error));
        else
            EXPECT_EQ(testing_support::LogTexts(*app), std::vector<std::string>{});
        if (c.loadedId == NONE) {
            EXPECT_TRUE(events.starts.empty());
            continue;
        }
        ASSERT_EQ(events.starts.size(), 1u);
        EXPECT_EQ(events.starts[0].Get<int>("id"), c.loadedId);
        EXPECT_FALSE(events.starts[0].Get<bool>("needUI")) << "a load asked for on the bus has no screen";
        EXPECT_FALSE(events.starts[0].Data.contains("uiNeedDelay"));
        // An unknown name leaves no operation to wait for. Otherwise the load is finished here, so
        // that the next case does not start with one still pending.
        if (const engine::SceneLoadOperation* op = sceneLoader.Loader()) RunUntilDone(*op);
    }
}

TEST_F(SceneLoaderTest, OnSceneNeedLoadWithoutAPayloadIsAMissingId) {
    // A null payload must be handled like one that lacks "id": an error is logged and no load is
    // announced.
    RaiseNeedLoad(nullptr);
    EXPECT_TRUE(Logged(*app, "OnSceneNeedLoad no [id] field"));
    EXPECT_TRUE(events.starts.empty());
}

}  // namespace
