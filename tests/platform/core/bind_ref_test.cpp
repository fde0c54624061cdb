/*
 * Checks that a callback bound to a component passes its stored arguments, drops the caller's, and
 * does nothing once that component is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/bind_ref.h"
#include "platform/core/world.h"
#include "test_app.h"

using namespace engine;
using testing_support::MakeTestApp;

namespace {

/// Notes each call with its argument.
class Listener : public Component {
public:
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

TEST(BindRef, CallsWithItsOwnArgumentsWhileTheTargetLivesAndNothingAfter) {
    std::unique_ptr<Application> app = MakeTestApp();
    Listener& listener = app->GetWorld().CreateObject("listener").AddComponent<Listener>();
    const std::function<void(const std::string&)> fromCaller = BindRef(listener, &Listener::Hear, 7);
    const std::function<void()> fromRef = BindRef(Ref<Listener>(&listener), &Listener::Hear, 8);

    fromCaller("ignored");
    fromRef();
    EXPECT_EQ(listener.heard, (std::vector<int>{7, 8}));

    // Destroy only marks the object; the frame removes it. After that `listener` dangles, so the
    // last calls need only return, and `heard` cannot be read again.
    app->GetWorld().Destroy(listener.Owner());
    app->RunFrame();
    fromCaller("after");  // would call a destroyed component
    fromRef();
}

}  // namespace
