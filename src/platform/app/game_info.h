#pragma once
// The facts about a game that the engine needs but must not know: the game fills one GameInfo and
// hands it to RunMain (or straight to Application) at start-up. It is a constructor argument of
// the application rather than part of AppOptions, because AppOptions is what the command line
// says, while these facts are fixed when the game is built.
//
// Every default is neutral, so an engine-only program runs without posing as any game.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct GameInfo {
    /// The window title.
    std::string title = "Untitled";
    /// The name on disk: the per-user profile and raster cache folders, the installed asset folder
    /// (share/ID/assets), and the program's name in --help, --version and error messages.
    std::string id = "untitled";
    /// Shown by --version.
    std::string version = "0.0.0";
    /// One paragraph shown by --help under the usage line; empty shows none.
    std::string description = {};
    /// Shown before any camera exists, and behind a camera that sets no colour of its own.
    Color background = Color::FromHex(0x000000);
    /// The font file the game ships, relative to the asset folder: used by path when it is there
    /// (always in the browser, which has no fontconfig); empty ships none.
    std::filesystem::path fontFile = {};
    /// Font families by preference, found through fontconfig when fontFile is absent; the first
    /// installed one is used.
    std::vector<std::string> fontFamilies = {"DejaVu Sans"};

    /// What makes these facts unusable, naming the field; empty when they are fine.
    std::string Problem() const;
};

}  // namespace engine
