#pragma once
// The grown-up gate: a written multiplication ("Grown-ups: what is 7 × 4?") and a keypad, in front
// of everything a child should not do alone (quitting and the settings when the lock is on, the
// grown-ups page, a child's progress). A child who cannot read cannot pass it, and a press at
// random almost never does; a grown-up passes in a few seconds. A wrong answer draws a new
// question and empties the answer, and nothing on the gate hints at the answer. The numbers come
// from the game's seeded random source, so a run with --seed asks the same questions.
//
//   GrownUpGate::Ask(GetWorld(), [self] { if (self) self->ForgetProgress(); });
//
// While it is up, the gate takes the keys (the digits type, Backspace erases, Return answers,
// Escape closes it), so nothing behind it acts on them, and its shade takes every press that
// misses the keypad.
//
// Automation names: GrownUpGate (the gate's root), GateQuestion (its text holds both numbers as
// digits), GateAnswer (the digits typed), Key0 ... Key9, KeyErase, KeyOk, GateClose.
//
// Lifetimes: the gate is a root object of the active scene, so a scene change removes it without
// running its action; the action runs after the gate is marked for removal, at most once.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/locale/phrase.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

class GrownUpGate : public engine::Component {
public:
    using Action = std::function<void()>;
    /// The tag of the gate's root object.
    static constexpr const char* TAG = "GrownUpGate";

    /// Puts a gate in front of everything in `world`; `onPassed` runs once it is answered right.
    /// Closing it runs nothing. While a gate is up another Ask does nothing.
    static void Ask(engine::World& world, Action onPassed);
    /// Runs `action` at once while the grown-up lock is off, and behind the gate while it is on.
    static void AskIfLocked(engine::World& world, Action action);
    /// A gate is up in `world` (also in the frame it is closed).
    static bool IsOpen(engine::World& world);

    /// The question's text, where the answer is typed, and what is said after a wrong answer.
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::Text> retryText;

    /// The keypad: a digit is added to the answer (at most MAX_DIGITS), Erase takes the last one
    /// back, Submit checks it (an empty answer is no answer), Close leaves without passing.
    void PressDigit(int digit);
    void Erase();
    void Submit();
    void Close();

    /// The text of the question asked now.
    engine::Phrase QuestionText() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr size_t MAX_DIGITS = 3;

    void DrawQuestion();
    void ShowAnswer();
    void Leave();

    Action onPassed;
    int first = 0;
    int second = 0;
    std::string answer;
    bool left = false;
};

}  // namespace game
