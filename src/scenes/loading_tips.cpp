#include "scenes/loading_tips.h"

#include "minigames/minigame_catalog.h"

namespace game {

namespace {

// Short enough for two lines of the tip field.
constexpr const char* FIRST_TIP = "Every little game first shows what to do. Tap anywhere to start at once!";
constexpr const char* GROWN_UPS_TIP = "Grown-ups: every finished round opens one more animal to play on its own.";

}  // namespace

std::vector<std::string> LoadingTips() {
    std::vector<std::string> tips{FIRST_TIP};
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.loadingTip) tips.emplace_back(row.loadingTip);
    tips.emplace_back(GROWN_UPS_TIP);
    return tips;
}

}  // namespace game
