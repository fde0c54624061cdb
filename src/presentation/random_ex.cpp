/*
 * Ties the header's templates to the running application: its generator feeds the shared shuffles
 * and picks, and its log records an empty pick.
 */
#include "presentation/random_ex.h"

#include "platform/app/application.h"
#include "platform/core/log.h"

namespace game {

engine::Random& RandomEx::SharedRandom() { return engine::Application::Current().GetRandom(); }

void RandomEx::LogEmptyPick() {
    if (engine::Application::HasCurrent())
        engine::Application::Current().GetLog().Error("RandomEx.Random: the list is empty, nothing to pick");
}

}  // namespace game
