// The game with one deliberate leak of its own code, for the test that shows the leak check still
// catches a leak of ours with the system libraries' leaks suppressed (leak_check_scenario_test).
#include "platform/app/main_driver.h"
#include "scenes/game_info.h"
#include "scenes/game_setup.h"

namespace {

[[gnu::noinline]] void LeakOnPurpose() {
    volatile char* lost = new char[77];
    lost[0] = 'x';
    lost = nullptr;  // the only pointer to it is gone
}

}  // namespace

int main(int argc, char** argv) {
    return engine::RunMain(argc, argv, game::ZooRescueInfo(), [](engine::Application& app) {
        game::RegisterGame(app);
        LeakOnPurpose();
    });
}
