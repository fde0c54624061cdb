#include "flow/grown_up_gate_layout.h"

#include <functional>
#include <string>

#include "flow/grown_up_gate.h"
#include "flow/play_on_click.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/locale/text_marker.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/palette.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;

constexpr int IN_FRONT_OF_EVERYTHING = 1000;  // canvases' sorting orders: the game's stay far below
constexpr float SHADE_ALPHA = 0.75f;
// Layout of the 1920 x 1080 reference screen (y up); the panel's parts from its top middle. The
// keys are laid out wide (Erase and OK beside the answer, two rows of five digits) so that they
// can be large: a grown-up's thumb on a phone held upright, where the whole screen is a 16:9 band
// 1080 pixels across, still gets keys of about 120 pixels.
constexpr Vec2 PANEL_CENTRE{960, 540};
constexpr Vec2 PANEL_SIZE{1800, 1050};
constexpr float CLOSE_SIZE = 160;
constexpr Vec2 CLOSE_CENTRE{-PANEL_SIZE.x * 0.5f + 130, -130};
constexpr Vec2 QUESTION_CENTRE{60, -100};  // clear of the close button
constexpr Vec2 QUESTION_SIZE{1300, 120};
constexpr float QUESTION_FONT = 72;
constexpr Vec2 RETRY_CENTRE{60, -195};
constexpr Vec2 RETRY_SIZE{1300, 60};
constexpr float RETRY_FONT = 44;
constexpr float KEY_SIZE = 220;
constexpr float KEY_PITCH = 250;  // keys 30 reference pixels apart
constexpr float ANSWER_ROW_Y = -345;
constexpr Vec2 ANSWER_SIZE{2 * KEY_PITCH + KEY_SIZE, 180};  // Erase and OK in line with the outer digits
constexpr float ANSWER_FONT = 110;
constexpr float FIRST_DIGIT_ROW_Y = ANSWER_ROW_Y - KEY_PITCH;
constexpr int DIGITS_PER_ROW = 5;
constexpr float KEY_FONT = 100;
constexpr float OK_FONT = 76;

engine::Sprite Picture(engine::SceneObject& o, const char* name) { return o.App().GetGraphics().Sprites().Get(name); }

/// A key centred `column` pitches from the panel's middle (negative: to the left), at height `y`.
void Key(engine::SceneObject& panel, const std::string& name, const engine::Phrase& label, float column, float y,
         engine::Color face, float font, std::function<void()> onClick) {
    engine::SceneObject& key = ui::Element(panel, name, {0.5f, 1}, {KEY_PITCH * column, y}, {KEY_SIZE, KEY_SIZE});
    AddClickButton(key, ui::AddImage(key, Picture(key, "ui/panel"), face), std::move(onClick));
    ui::AddText(ui::Fill(key, "Label"), label, font, palette::INK);
}

/// Two rows of digits, 1 to 5 and 6 to 9 then 0, as on a phone's number row.
void Keypad(engine::SceneObject& panel, engine::Ref<GrownUpGate> gate) {
    for (int place = 0; place < 2 * DIGITS_PER_ROW; ++place) {
        const int digit = (place + 1) % 10;
        const float column = static_cast<float>(place % DIGITS_PER_ROW - DIGITS_PER_ROW / 2);
        const float y = FIRST_DIGIT_ROW_Y - KEY_PITCH * static_cast<float>(place / DIGITS_PER_ROW);
        Key(panel, "Key" + std::to_string(digit), std::to_string(digit), column, y, palette::WHITE, KEY_FONT,
            [gate, digit] {
                if (gate) gate->PressDigit(digit);
            });
    }
    Key(panel, "KeyErase", "\u2190", -DIGITS_PER_ROW / 2, ANSWER_ROW_Y, palette::CREAM, KEY_FONT, [gate] {
        if (gate) gate->Erase();
    });
    // TRANSLATORS: the key that answers the grown-ups' question; a short word on a square key.
    Key(panel, "KeyOk", NC_("keypad", "OK"), DIGITS_PER_ROW / 2, ANSWER_ROW_Y, palette::GRASS, OK_FONT, [gate] {
        if (gate) gate->Submit();
    });
}

}  // namespace

GrownUpGate& BuildGrownUpGate(engine::World& world) {
    engine::World::Batch batch(world);  // the gate is created once its parts are set
    engine::SceneObject& root = ui::Canvas(world, "GrownUpGate", IN_FRONT_OF_EVERYTHING);
    root.SetTag(GrownUpGate::TAG);
    ui::AddGroup(root, 1, true);
    engine::SceneObject& shade = ui::Fill(root, "Shade");
    ui::AddImage(shade, {}, palette::INK.WithAlpha(SHADE_ALPHA));  // takes stray presses
    engine::SceneObject& panel = ui::At(root, "Panel", PANEL_CENTRE, PANEL_SIZE);
    ui::AddImage(panel, Picture(root, "ui/panel"));
    auto& gate = root.AddComponent<GrownUpGate>();
    const engine::Ref<GrownUpGate> self(&gate);

    engine::SceneObject& question = ui::Element(panel, "GateQuestion", {0.5f, 1}, QUESTION_CENTRE, QUESTION_SIZE);
    gate.questionText = engine::Ref<engine::Text>(&ui::AddText(question, "", QUESTION_FONT, palette::INK));
    engine::SceneObject& retry = ui::Element(panel, "GateRetry", {0.5f, 1}, RETRY_CENTRE, RETRY_SIZE);
    engine::Text& retryText =
        // TRANSLATORS: under the grown-ups' question after a wrong answer, when a new question is shown.
        ui::AddText(retry, N_("Not quite. Here is a new one."), RETRY_FONT, palette::INK.WithAlpha(0.7f));
    retryText.SetEnabled(false);
    gate.retryText = engine::Ref<engine::Text>(&retryText);
    engine::SceneObject& answer = ui::Element(panel, "GateAnswer", {0.5f, 1}, {0, ANSWER_ROW_Y}, ANSWER_SIZE);
    ui::AddImage(answer, Picture(root, "ui/panel"), palette::WHITE).raycastTarget = false;
    gate.answerText =
        engine::Ref<engine::Text>(&ui::AddText(ui::Fill(answer, "Digits"), "", ANSWER_FONT, palette::INK));
    Keypad(panel, self);

    engine::SceneObject& close = ui::Element(panel, "GateClose", {0.5f, 1}, CLOSE_CENTRE, {CLOSE_SIZE, CLOSE_SIZE});
    AddClickButton(close, ui::AddImage(close, Picture(close, "menu/icon_back")), [self] {
        if (self) self->Close();
    });
    return gate;
}

}  // namespace game
