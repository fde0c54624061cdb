#pragma once
// A grown-up at the grown-up gate: reads the question from the gate's text, as a script would,
// and taps the keypad.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "support/pointer_driver.h"

namespace testing_support {

class GrownUpGateDriver {
public:
    explicit GrownUpGateDriver(engine::Application& app) : app(app), pointer(app) {}

    engine::SceneObject* Part(const std::string& name) {
        return engine::FindObjectByPath(app, "GrownUpGate/**/" + name);
    }
    bool Shown() { return engine::FindObjectByPath(app, "GrownUpGate") != nullptr; }
    /// Taps the gate's part `name` (Key7, KeyOk, GateClose ...).
    void Tap(const std::string& name) {
        engine::SceneObject* o = Part(name);
        ASSERT_NE(o, nullptr) << name << " on the grown-up gate";
        pointer.Tap(pointer.CentreOf(*o));
    }
    std::string Question() {
        engine::SceneObject* o = Part("GateQuestion");
        return o ? o->GetComponent<engine::Text>()->text : "";
    }
    std::string Typed() {
        engine::SceneObject* o = Part("GateAnswer/Digits");
        return o ? o->GetComponent<engine::Text>()->text : "";
    }
    /// The product the question asks for; -1 (and a failure) when no question is shown.
    int RightAnswer() {
        std::smatch m;
        const std::string q = Question();
        EXPECT_TRUE(std::regex_search(q, m, std::regex("([0-9]+) \u00D7 ([0-9]+)"))) << "question: " << q;
        return m.empty() ? -1 : std::stoi(m[1]) * std::stoi(m[2]);
    }
    /// Types `value` and taps OK.
    void Answer(int value) {
        for (char digit : std::to_string(value)) Tap(std::string("Key") + digit);
        Tap("KeyOk");
    }
    void AnswerRight() { Answer(RightAnswer()); }

private:
    engine::Application& app;
    PointerDriver pointer;
};

}  // namespace testing_support
