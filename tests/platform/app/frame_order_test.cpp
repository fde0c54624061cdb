#include <gtest/gtest.h>

#include "test_app.h"

using namespace engine;

namespace {

class Stepper : public Component {
public:
    explicit Stepper(std::vector<std::string>& j) : journal(j) {}

protected:
    void Start() override {
        journal.push_back("start");
        App().Tweens().DelayedCall(&Owner(), 0, [this] { journal.push_back("tween"); });
        StartRoutine(Run());
    }
    void FixedUpdate() override { journal.push_back("fixed"); }
    void Update() override {
        journal.push_back("update");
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
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "update", "routine"}));
}

}  // namespace
