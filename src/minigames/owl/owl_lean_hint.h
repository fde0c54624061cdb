#pragma once
// Shows which button to press without words: while the owl plays and leans to this button's side,
// the button breathes (swells and settles); otherwise it rests at its own size.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace game {

class OwlMinigame;

class OwlLeanHint : public engine::Component {
public:
    /// One breath, seconds, and how much the button swells.
    static constexpr float BREATH_SECONDS = 0.8f;
    static constexpr float BREATH_SCALE = 0.1f;

    engine::Ref<OwlMinigame> minigame;
    /// The side this button pushes from: it pulses while the owl leans that way.
    bool isLeft = true;

    /// The owl plays and leans to this button's side.
    bool IsHinting() const;

protected:
    void Update() override;

private:
    float phase = 0;
};

}  // namespace game
