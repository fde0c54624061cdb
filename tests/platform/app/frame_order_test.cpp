/*
 * Pins down the order of steps inside a frame and what happens when a step throws. Stepper and its
 * nested Doomed write a word to a shared journal from each hook, so comparing the journal after a
 * frame shows the order directly. The second half pairs throwing code with counting code and
 * checks that the counting goes on.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"
#include "test_app.h"

using namespace engine;

namespace {

class Stepper : public Component {
public:
    explicit Stepper(std::vector<std::string>& j) : journal(j) {}

protected:
    void Start() override {
        journal.push_back("start");
        // With a delay of 0 the call still waits for the tween step of this frame, so "tween"
        // lands after "update" and not straight after "start".
        App().Tweens().DelayedCall(&Owner(), 0, [this] { journal.push_back("tween"); });
        StartRoutine(Run());
    }
    void FixedUpdate() override { journal.push_back("fixed"); }
    void Update() override {
        journal.push_back("update");
        // Creates the child in the first frame only; otherwise "destroy" would turn up in the
        // second frame's journal too.
        if (!destroyed) {
            destroyed = true;
            Owner().CreateChild("child").AddComponent<Doomed>(journal);
        }
    }
    Routine Run() {
        for (;;) {
            co_await NextFrame{};
            journal.push_back("routine");
        }
    }

private:
    class Doomed : public Component {
    public:
        explicit Doomed(std::vector<std::string>& j) : journal(j) {}

    protected:
        // The object asks for its own destruction while it is being set up during Update, yet
        // "destroy" is journalled after "tween": destruction waits until later in the frame.
        void Awake() override { GetWorld().Destroy(Owner()); }
        void OnDestroy() override { journal.push_back("destroy"); }

    private:
        std::vector<std::string>& journal;
    };
    std::vector<std::string>& journal;
    bool destroyed = false;
};

TEST(FrameOrder, StepsRunInTheDocumentedOrder) {
    auto app = testing_support::MakeTestApp(testing_support::FrameTime(0.02f));
    std::vector<std::string> journal;
    app->GetWorld().CreateObject("s").AddComponent<Stepper>(journal);
    app->RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "tween", "destroy"}));
    journal.clear();
    app->RunFrame();
    // The routine was started in the first frame and waits for the next one, so its first word
    // appears here, after "update".
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "update", "routine"}));
}

}  // namespace

namespace {

class Faulty : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so a count of 2 after two frames shows that a component which
        // failed once is still updated.
        ++updates;
        throw std::runtime_error("broken");
    }
};

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(FrameFailures, AFailingStepIsLoggedAndTheFrameGoesOn) {
    auto app = testing_support::MakeTestApp();
    auto& faulty = app->GetWorld().CreateObject("Broken").AddComponent<Faulty>();
    auto& counter = app->GetWorld().CreateObject("Fine").AddComponent<Counter>();
    int calls = 0;
    // Registered ahead of the counting call, so that call also shows that a throwing callback does
    // not take the others down with it.
    app->Tweens().DelayedCall(nullptr, 0, [] { throw std::runtime_error("late"); });
    app->Tweens().DelayedCall(nullptr, 0, [&] { ++calls; });
    testing_support::RunFrames(*app, 2);
    EXPECT_EQ(faulty.updates, 2);
    EXPECT_EQ(counter.updates, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(testing_support::Logged(*app, "Update of Faulty on 'Broken' failed: broken"));
    EXPECT_TRUE(testing_support::Logged(*app, "A tween's completion or delayed call failed: late"));
}

}  // namespace
