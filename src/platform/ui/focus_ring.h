#pragma once
// The ring around the control that has the keyboard or pad focus: a thick outline in two bands, a
// light one outside and a dark one inside, so it stands out on any colour without relying on
// colour at all, gently pulsing in thickness (steady in calm motion). It draws over every canvas.
// Its on-screen rectangle (ScreenRect, what automation sees) is the focused control's.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/graphics.h"

namespace engine {

class FocusRing : public Component, public ScreenLayer {
public:
    /// Band widths in reference pixels, and how far the ring stands outside the control.
    static constexpr float OUTER_BAND = 9;
    static constexpr float INNER_BAND = 5;
    static constexpr float GAP = 6;
    /// The pulse: how much the bands widen at its peak, and its period in seconds.
    static constexpr float PULSE_GROWTH = 0.45f;
    static constexpr float PULSE_SECONDS = 1.2f;
    static constexpr int LAYER_ORDER = 32000;  // above every canvas, the open lists' included

    Color outerColor = Color::FromHex(0xFFD23F);
    Color innerColor = Color::FromHex(0x1B1B3A);

    /// Puts the ring around `screenRect` (screen pixels, top-left origin).
    void Surround(Rect screenRect) { target = screenRect; }
    Rect Target() const { return target; }

    int LayerOrder() const override { return LAYER_ORDER; }
    void DrawLayer(DrawContext& context) override;
    std::optional<Rect> ScreenRect() const override { return target; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect target;
};

}  // namespace engine
