/*
 * Collects the how-to-play page of each minigame from the catalog, keeping its order.
 */
#include "scenes/how_to_play_pages.h"

namespace game {

std::vector<HowToPlayPage> HowToPlayPages() {
    std::vector<HowToPlayPage> pages;
    for (const MinigameCatalogRow& row : MinigameCatalog()) pages.push_back(row.howTo);
    return pages;
}

}  // namespace game
