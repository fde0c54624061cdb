#include "minigames/minigame_catalog.h"

#include "minigames/bird/bird_template.h"
#include "minigames/egg/egg_hatch_template.h"
#include "minigames/panda/panda_template.h"

namespace game {

std::vector<MinigameTemplate> MinigameSequence(engine::Application& app) {
    // Each minigame adds its template here as it is built, in first-sequence order.
    std::vector<MinigameTemplate> sequence;
    sequence.push_back(PandaTemplate(app));
    sequence.push_back(BirdTemplate(app));
    sequence.push_back(EggHatchTemplate(app));
    return sequence;
}

}  // namespace game
