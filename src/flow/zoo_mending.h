#pragma once
// The zoo menu tells the story in pictures: the zoo starts run-down, and one pen (with its animal)
// is mended for every launcher the progress has opened, so a child who cannot
// read a number sees the zoo come back to life. The mended grounds show over the run-down ones as
// much as the pens are mended. A pen mended after the menu first showed (a round just finished)
// pops with sparkles once the player is back on the menu (after the ending, when the last pen
// mends under it), and the round that makes the zoo whole sets every pen popping in turn; a pen
// the progress closes again (a grown-up's reset) is simply run-down again.
//
// Lifetimes: the launchers and pictures are scene objects of the menu; any of them may be gone.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class MinigameLauncher;
class Player;

class ZooMending : public engine::Component {
public:
    /// One pen of the zoo: mended exactly while its launcher is open.
    struct Pen {
        engine::Ref<MinigameLauncher> launcher;
        engine::Ref<engine::SceneObject> broken;
        engine::Ref<engine::SceneObject> mended;
    };
    std::vector<Pen> pens;
    /// The mended grounds over the run-down ones; its alpha is the mended share of the pens.
    engine::Ref<engine::Image> mendedGrounds;
    /// Shown only while every pen is mended: the zoo is whole again.
    engine::Ref<engine::SceneObject> festive;
    /// Whose screen state says when the menu is in front; none: celebrate at once.
    engine::Ref<Player> player;

    /// How many pens show mended.
    size_t MendedCount() const;

protected:
    /// Follows the launchers: the progress opens and closes them.
    void Update() override;

private:
    void Show(Pen& pen, bool mended);
    void CelebrateWhenSeen();
    void Celebrate(engine::SceneObject& mended, float delay);

    std::vector<bool> shown;        // what each pen shows; empty until the first frame
    std::vector<bool> toCelebrate;  // mended, not yet celebrated
};

}  // namespace game
