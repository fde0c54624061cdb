/*
 * Compares each pen's launcher with the picture last shown for it and swaps the broken and mended
 * pictures when they differ. The first pass only sets the pictures; a pen that opens later is
 * flagged in toCelebrate, and the flag waits there until the player's screen state allows the
 * effect. Both flag lists are sized from pens on the first pass, so pens has to be filled before
 * then and keep its size.
 */
#include "flow/zoo_mending.h"

#include <algorithm>

#include "flow/minigame_launcher.h"
#include "flow/player.h"
#include "platform/app/application.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "presentation/effects.h"
#include "presentation/palette.h"
#include "presentation/ui_sparkles.h"

namespace game {

namespace {
constexpr float POP_AMOUNT = 0.25f;
constexpr float POP_SECONDS = 0.6f;
constexpr int SPARKLE_COUNT = 12;
constexpr float SPARKLE_RADIUS = 170;
constexpr float SPARKLE_SECONDS = 0.9f;
constexpr float WAVE_STEP_SECONDS = 0.18f;  // between the pens of one celebration, in pen order
}  // namespace

size_t ZooMending::MendedCount() const { return static_cast<size_t>(std::count(shown.begin(), shown.end(), true)); }

void ZooMending::Update() {
    const bool first = shown.empty();
    if (first) {
        shown.assign(pens.size(), false);
        toCelebrate.assign(pens.size(), false);
    }
    bool changed = first;
    bool anyNewlyMended = false;
    for (size_t i = 0; i < pens.size(); ++i) {
        const MinigameLauncher* launcher = pens[i].launcher.Get();
        // A launcher that is gone counts as locked, so its pen turns run-down.
        const bool mended = launcher && launcher->IsUnlocked();
        if (!first && mended == shown[i]) continue;
        const bool newlyMended = !first && mended;
        shown[i] = mended;
        // A pen that closes again also drops a celebration still waiting.
        toCelebrate[i] = newlyMended;
        anyNewlyMended = anyNewlyMended || newlyMended;
        changed = true;
        Show(pens[i], mended);
    }
    // The zoo just became whole: every pen joins in.
    if (anyNewlyMended && MendedCount() == pens.size()) toCelebrate.assign(pens.size(), true);
    CelebrateWhenSeen();
    if (!changed) return;
    // Three mended pens of four give the grounds an alpha of 0.75; with no pens the guard avoids 0
    // / 0.
    if (engine::Image* grounds = mendedGrounds.Get())
        grounds->color.a = pens.empty() ? 1 : static_cast<float>(MendedCount()) / static_cast<float>(pens.size());
    if (engine::SceneObject* f = festive.Get()) f->SetActive(MendedCount() == pens.size());
}

void ZooMending::Show(Pen& pen, bool mended) {
    if (engine::SceneObject* b = pen.broken.Get()) b->SetActive(!mended);
    if (engine::SceneObject* m = pen.mended.Get()) m->SetActive(mended);
}

void ZooMending::CelebrateWhenSeen() {
    const Player* p = player.Get();
    if (p && p->ScreenState != PlayerScreenState::MainMenu) return;
    float delay = MinigameLauncher::CELEBRATION_DELAY_SECONDS;  // as the launcher's: once the menu is back
    for (size_t i = 0; i < pens.size(); ++i) {
        if (!toCelebrate[i]) continue;
        toCelebrate[i] = false;
        if (engine::SceneObject* m = pens[i].mended.Get()) Celebrate(*m, delay);
        // Only flagged pens lengthen the wave: the third of them pops 0.36 s after the first.
        delay += WAVE_STEP_SECONDS;
    }
}

void ZooMending::Celebrate(engine::SceneObject& mended, float delay) {
    // The object can go during the delay, so the callback looks it up again through a Ref.
    App().Tweens().DelayedCall(&mended, delay, [pen = engine::Ref<engine::SceneObject>(&mended)] {
        engine::SceneObject* o = pen.Get();
        if (!o) return;
        Pop(*o, POP_AMOUNT, POP_SECONDS);
        BurstUiSparkles(*o, palette::SUN, SPARKLE_COUNT, SPARKLE_RADIUS, SPARKLE_SECONDS);
    });
}

}  // namespace game
