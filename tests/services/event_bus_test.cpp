/*
 * Exercises the event payload and the bus that carries it: typed reads by key, the order handlers
 * run in, removal, edits made during a raise, exceptions and handlers whose component is gone.
 * Handlers are subscribed through EventManager's static functions but raised through the instance
 * that a started GameManager hands out, so the fixture starts the application first. Listeners
 * write into one shared journal, and comparing it with a literal list checks both which handlers
 * ran and in what order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "services/event_data.h"
#include "services/event_manager.h"
#include "services/game_manager.h"
#include "test_app.h"

using namespace game;

namespace {

TEST(EventData, HoldsItsEventIdAndFailsForMissingKeys) {
    EventData data("OnSceneLoadStart");
    // The constructor stores its argument as an ordinary entry, so the payload holds one key
    // before anything is added.
    ASSERT_EQ(data.Data.size(), 1u);
    EXPECT_EQ(std::get<std::string>(data["EventId"]), "OnSceneLoadStart");
    EXPECT_EQ(data.EventId(), "OnSceneLoadStart");
    EXPECT_THROW(data["id"], EventKeyNotFound);

    // The failed read above must not have created "id": Add throws on a key that is already
    // present, so this call would fail if it had.
    data.Add("id", 2);
    data.Add("needUI", true);
    // Overload resolution ranks const char* to bool ahead of building a std::string, so a bool
    // overload could swallow this literal.
    data.Add("name", "MainMenu");
    data.Add("nothing", EventValue{});
    EXPECT_EQ(data.Get<int>("id"), 2);
    EXPECT_TRUE(data.Get<bool>("needUI"));
    EXPECT_EQ(data.Get<std::string>("name"), "MainMenu") << "a literal is text, never a bool";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(data["nothing"])) << "present with a null value";
    EXPECT_THROW(data.Get<int>("name"), std::bad_variant_access);
    // A second Add neither overwrites nor is silently ignored: it throws, and the value from the
    // first Add, 2, stays.
    EXPECT_THROW(data.Add("id", 3), std::invalid_argument);
    EXPECT_EQ(data.Get<int>("id"), 2);

    int target = 5;
    // The wrapper remembers the type behind the address, so reading it as another type can be
    // refused: As throws and TryAs returns null.
    data.Add("loader", EventObject(&target));
    EXPECT_EQ(data.Get<EventObject>("loader").As<int>(), &target);
    EXPECT_THROW(data.Get<EventObject>("loader").As<float>(), std::bad_cast);
    EXPECT_EQ(data.Get<EventObject>("loader").TryAs<int>(), &target);
    EXPECT_EQ(data.Get<EventObject>("loader").TryAs<float>(), nullptr) << "another type reads as none";

    data.Add("ratio", 0.5f);
    EXPECT_FALSE(std::holds_alternative<int>(data["ratio"])) << "a float never reads as an integer";
    // "EventId" comes first because the constructor adds it; the refused second "id" leaves no
    // extra entry.
    EXPECT_EQ(data.Keys(), (std::vector<std::string>{"EventId", "id", "needUI", "name", "nothing", "loader", "ratio"}))
        << "in the order added, whatever the dictionary's own order";
}

/// Records every call it gets, in order, into a shared journal.
struct Listener {
    std::string name;
    // Not owned. Listeners that share one vector show how their calls interleave, which separate
    // records could not.
    std::vector<std::string>* journal;
    // Address 1 is neither null nor a real payload, so a test can tell a call that passed null
    // from no call at all. It is only compared and must not be dereferenced.
    const EventData* lastPayload = reinterpret_cast<const EventData*>(1);

    void OnA(const EventData* data) {
        journal->push_back(name + ".A");
        lastPayload = data;
    }
    void OnB(const EventData*) { journal->push_back(name + ".B"); }
};

// Starts an application with a GameManager for each test. The manager is a reference to a service
// obtained from app, so app has to be declared before it.
class EventBusTest : public ::testing::Test {
public:
    std::unique_ptr<engine::Application> app = testing_support::MakeTestApp();
    GameManager& manager = app->AddService<GameManager>();
    std::vector<std::string> journal;
    Listener x{"x", &journal}, y{"y", &journal};

    void SetUp() override { app->Start(); }
    // Events() returns null until the application has started, so this is valid only after SetUp.
    EventManager& Bus() { return *manager.Events(); }
    static MethodContainer A(Listener& l) { return MethodContainer::Of<&Listener::OnA>(l); }
    static MethodContainer B(Listener& l) { return MethodContainer::Of<&Listener::OnB>(l); }
};

TEST_F(EventBusTest, RaisingWithoutSubscribersDoesNothing) {
    EventData data("OnSceneLoadStart");
    Bus().CallOnSceneLoadStart(&data);
    Bus().CallOnScreenResolutionChange(nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, HandlersRunInOrderWithTheSamePayload) {
    // Subscribed as x, then y, on the start event; x's other method goes on the end event, so a
    // "x.B" in the journal would mean that the lists are mixed up.
    EventManager::Subscribe(BusEvent::OnSceneLoadStart, A(x));
    EventManager::Subscribe(BusEvent::OnSceneLoadStart, A(y));
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, B(x));
    EventData data("OnSceneLoadStart");
    Bus().CallOnSceneLoadStart(&data);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A"}));
    // Addresses are compared, not contents: handlers get the raiser's own payload rather than a
    // copy.
    EXPECT_EQ(x.lastPayload, &data);
    EXPECT_EQ(y.lastPayload, &data);

    journal.clear();
    EventManager::Subscribe(BusEvent::OnScreenResolutionChange, A(x));
    Bus().CallOnScreenResolutionChange(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A"}));
    EXPECT_EQ(x.lastPayload, nullptr);
}

TEST_F(EventBusTest, UnsubscribeRemovesTheLastEqualPairOnly) {
    // Handlers built afresh each time compare by (object, method).
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(x));
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(y));
    // The list is now x, y, x. A repeated pair is kept as a separate entry.
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(x));
    Bus().CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A", "x.A"})) << "a pair twice runs twice";

    journal.clear();
    // Three removals that match nothing: a different method of x, a different method of y, and a
    // pair that is on another event's list. None of them may throw or change the list.
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, B(x));  // same object, other method
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, B(y));
    EventManager::Unsubscribe(BusEvent::OnSceneLoadStart, A(x));  // other event
    Bus().CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A", "x.A"})) << "nothing equal: nothing removed";

    journal.clear();
    // Takes x, y, x to x, y. Removing the first match instead would leave y, x and the journal
    // below would read y.A, x.A.
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, A(x));
    Bus().CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A", "y.A"})) << "the last occurrence went";
}

TEST_F(EventBusTest, ARaiseRunsTheListAsItStoodWhenItBegan) {
    struct Editor {
        EventBusTest* test;
        // Edits the list that is being raised, adding y and removing x, which is still waiting for
        // its turn.
        void AddY(const EventData*) {
            test->journal.push_back("addY");
            EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(test->y));
            EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, A(test->x));
        }
    } editor{this};
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&Editor::AddY>(editor));
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(x));

    // The raise began with the editor and x, so x still runs and y does not, although the live
    // list already holds the editor and y.
    Bus().CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"addY", "x.A"}));
    journal.clear();
    // Without this the second raise would run the editor again and log another "addY". With it
    // gone only y is left.
    EventManager::Unsubscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&Editor::AddY>(editor));
    Bus().CallOnSceneLoadEnd(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"y.A"}));
}

TEST_F(EventBusTest, AThrowingHandlerEndsTheRaiseAndTheFailureReachesTheRaiser) {
    struct Reader {
        // The payload below holds nothing but "EventId", so this lookup throws EventKeyNotFound
        // from inside the handler.
        void OnEnd(const EventData* data) { (*data)["id"]; }
    } reader;
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(x));
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&Reader::OnEnd>(reader));
    // Subscribed after the throwing handler, so that the missing "y.A" shows that the rest of the
    // list is skipped.
    EventManager::Subscribe(BusEvent::OnSceneLoadEnd, A(y));
    EventData data("OnSceneLoadEnd");
    EXPECT_THROW(Bus().CallOnSceneLoadEnd(&data), EventKeyNotFound);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.A"}));
}

TEST_F(EventBusTest, AHandlerOfADestroyedComponentNeverRuns) {
    struct Bar : engine::Component {
        int calls = 0;
        void OnStart(const EventData*) { ++calls; }
    };
    auto& bar = app->GetWorld().CreateObject("LoadingBar").AddComponent<Bar>();
    EventManager::Subscribe(BusEvent::OnSceneLoadStart, MethodContainer::Of<&Bar::OnStart>(bar));
    Bus().CallOnSceneLoadStart(nullptr);
    EXPECT_EQ(bar.calls, 1);
    app->GetWorld().Destroy(bar.Owner());
    // From here on bar must not be touched, so the checks below count the list's entries instead
    // of reading bar.calls.
    app->RunFrame();
    Bus().CallOnSceneLoadStart(nullptr);  // would call into freed memory
    EventManager::Subscribe(BusEvent::OnSceneLoadStart, A(x));
    // Only x is counted; a leftover entry for the destroyed component would make it 2.
    EXPECT_EQ(EventManager::HandlerCount(BusEvent::OnSceneLoadStart), 1u) << "the stale handler is dropped";
}

TEST(EventBusLists, EveryApplicationStartsWithEmptyLists) {
    std::vector<std::string> journal;
    Listener x{"x", &journal};
    // Each pass destroys its application at the end of the body without unsubscribing x. If the
    // static lists outlived the application, the second pass would find x's old handler and own
    // would be above 1.
    for (int run = 0; run < 2; ++run) {
        auto app = testing_support::MakeTestApp();
        app->AddService<GameManager>();
        app->Start();
        const size_t own = EventManager::HandlerCount(BusEvent::OnSceneLoadEnd);  // the game manager's
        EventManager::Subscribe(BusEvent::OnSceneLoadEnd, MethodContainer::Of<&Listener::OnA>(x));
        EXPECT_EQ(own, 1u) << "run " << run;
        EXPECT_EQ(EventManager::HandlerCount(BusEvent::OnSceneLoadStart), 0u);
    }
}

}  // namespace
