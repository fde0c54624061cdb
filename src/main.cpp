/*
 * Passes the game's info and registration function to the engine's driver.
 */
#include "platform/app/main_driver.h"
#include "scenes/game_info.h"
#include "scenes/game_setup.h"

int main(int argc, char** argv) { return engine::RunMain(argc, argv, game::ZooRescueInfo(), game::RegisterGame); }
