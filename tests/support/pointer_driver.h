#pragma once
// The player's pointer in a minigame test: presses, moves and releases at screen pixels, one frame
// each, the way the window would report them.
#include "platform/app/application.h"
#include "platform/input/input_state.h"

namespace testing_support {

class PointerDriver {
public:
    explicit PointerDriver(engine::Application& app) : app(app) {}

    /// The pointer goes to `at` and is pressed there, in one frame.
    void Press(engine::Vec2 at) {
        Feed(engine::InputEvent::Type::PointerMove, at);
        Feed(engine::InputEvent::Type::PointerDown, at);
        app.RunFrame();
    }
    /// One frame with the pointer moved to `at` (a drag while held).
    void MoveTo(engine::Vec2 at) {
        Feed(engine::InputEvent::Type::PointerMove, at);
        app.RunFrame();
    }
    /// Released where the pointer is, in one frame.
    void Release() {
        Feed(engine::InputEvent::Type::PointerUp, app.Input().PointerPosition());
        app.RunFrame();
    }
    /// A press and a release on `at`, a frame each.
    void Tap(engine::Vec2 at) {
        Press(at);
        Release();
    }
    /// The centre of `object` on screen.
    engine::Vec2 CentreOf(const engine::SceneObject& object) const { return app.ScreenRectOf(object).Center(); }

private:
    void Feed(engine::InputEvent::Type type, engine::Vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        app.Input().Feed(e);
    }

    engine::Application& app;
};

}  // namespace testing_support
