#include "flow/grown_up_gate.h"

#include <string>

#include "flow/grown_up_gate_layout.h"
#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/locale/text_marker.h"
#include "platform/ui/text.h"
#include "services/grown_up_settings.h"

namespace game {

namespace {

// Both factors from 3 to 9: a product no young child knows by heart, and two digits at most to type.
constexpr int LOWEST_FACTOR = 3;
constexpr int HIGHEST_FACTOR = 9;

}  // namespace

void GrownUpGate::Ask(engine::World& world, Action onPassed) {
    if (IsOpen(world)) return;
    BuildGrownUpGate(world).onPassed = std::move(onPassed);
}

void GrownUpGate::AskIfLocked(engine::World& world, Action action) {
    if (LockOn(world.App()))
        Ask(world, std::move(action));
    else if (action)
        action();
}

bool GrownUpGate::IsOpen(engine::World& world) { return world.FindWithTag(TAG) != nullptr; }

void GrownUpGate::Awake() {
    App().Input().TakeKeys(true);
    DrawQuestion();
}

void GrownUpGate::OnDestroy() { App().Input().TakeKeys(false); }

void GrownUpGate::Update() {
    const engine::InputState& input = App().Input();
    if (input.TakenKeyPressed(engine::Key::Escape)) return Close();
    // A grown-up at a keyboard types the answer: the digits of either row, Backspace, Enter.
    for (int digit = 0; digit <= 9; ++digit)
        if (input.TakenKeyPressed(engine::DigitKey(digit))) PressDigit(digit);
    if (input.TakenKeyPressed(engine::Key::Backspace)) Erase();
    if (input.TakenKeyPressed(engine::Key::Return)) Submit();
}

void GrownUpGate::PressDigit(int digit) {
    if (left || digit < 0 || digit > 9 || answer.size() >= MAX_DIGITS) return;
    answer += static_cast<char>('0' + digit);
    ShowAnswer();
}

void GrownUpGate::Erase() {
    if (left || answer.empty()) return;
    answer.pop_back();
    ShowAnswer();
}

void GrownUpGate::Submit() {
    if (left || answer.empty()) return;
    if (std::stoi(answer) == first * second) {
        Action passed = std::move(onPassed);
        Leave();
        if (passed) passed();
        return;
    }
    DrawQuestion();
    if (engine::Text* retry = retryText.Get()) retry->SetEnabled(true);
}

void GrownUpGate::Close() {
    if (!left) Leave();
}

engine::Phrase GrownUpGate::QuestionText() const {
    // TRANSLATORS: the question that keeps children out of the grown-ups' settings; %1$d and %2$d
    // are two numbers from 2 to 9 to multiply. One line, about as long as the English.
    return engine::Phrase(N_("Grown-ups: what is %1$d \u00D7 %2$d?")).With(first).With(second);
}

void GrownUpGate::DrawQuestion() {
    // Always a new question, so a guess that failed says nothing about the next answer.
    const int oldFirst = first, oldSecond = second;
    engine::Random& random = App().GetRandom();
    do {
        first = random.Range(LOWEST_FACTOR, HIGHEST_FACTOR + 1);
        second = random.Range(LOWEST_FACTOR, HIGHEST_FACTOR + 1);
    } while (first == oldFirst && second == oldSecond);
    if (engine::Text* question = questionText.Get()) question->Say(QuestionText());
    answer.clear();
    ShowAnswer();
}

void GrownUpGate::ShowAnswer() {
    if (engine::Text* shown = answerText.Get()) shown->text = answer;
}

void GrownUpGate::Leave() {
    left = true;
    GetWorld().Destroy(Owner());
}

}  // namespace game
