#include "scenes/loading_tips.h"

#include "minigames/minigame_catalog.h"
#include "platform/locale/text_marker.h"

namespace game {

namespace {

// The general tips, around the minigames' own; a new one is a line here. Short enough for two
// lines of the tip field.
// TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
constexpr const char* TIPS_BEFORE_MINIGAMES[] = {
    N_("Every little game first shows what to do. Tap anywhere to start at once!"),
};
// TRANSLATORS: a tip on the loading screen, for parents; two lines at most.
constexpr const char* TIPS_AFTER_MINIGAMES[] = {
    N_("Grown-ups: every finished round opens one more animal to play on its own."),
};

}  // namespace

std::vector<std::string> LoadingTips() {
    std::vector<std::string> tips(std::begin(TIPS_BEFORE_MINIGAMES), std::end(TIPS_BEFORE_MINIGAMES));
    for (const MinigameCatalogRow& row : MinigameCatalog())
        if (row.loadingTip) tips.emplace_back(row.loadingTip);
    tips.insert(tips.end(), std::begin(TIPS_AFTER_MINIGAMES), std::end(TIPS_AFTER_MINIGAMES));
    return tips;
}

}  // namespace game
