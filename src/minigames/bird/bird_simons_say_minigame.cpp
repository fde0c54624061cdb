#include "minigames/bird/bird_simons_say_minigame.h"

#include <algorithm>
#include <string>

#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/effects.h"
#include "presentation/image_animator.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;

/// How far a pressed button squashes (fraction of its size), and for how long it wobbles.
constexpr engine::Vec2 BUTTON_SQUASH{0.14f, 0.14f};
constexpr float BUTTON_SQUASH_SECONDS = 0.3f;
/// A button the bird sings swells a little for the length of its note.
constexpr float BUTTON_POP = 0.12f;
/// The bird bobs a little with every note it sings or hears.
constexpr engine::Vec2 BIRD_SQUASH{0.08f, 0.08f};
constexpr float BIRD_SQUASH_SECONDS = 0.35f;

/// Ends the cross-fades still running on a button. Otherwise a highlight that is still fading in
/// when the button is faded back (a quick next press) would complete afterwards and leave the
/// button lit.
void StopFades(engine::SpriteView& view) {
    SceneObject& button = view.Owner();
    for (size_t i = 0; i < button.ChildCount(); ++i) {
        SceneObject& child = button.Child(i);
        if (child.Name() != TweenEx::OVERLAY_NAME || child.IsDestroyMarked()) continue;
        view.App().Tweens().CancelAll(child);
        view.GetWorld().Destroy(child);
    }
}

}  // namespace

void SimonsSayMinigame::Init(uint8_t usedDifficulty) {
    BaseBaseMinigame::Init(usedDifficulty);
    engine::Log& log = App().GetLog();
    const std::string who = "Bird song minigame " + Owner().Name();

    noteCount = std::min({sounds.size(), sr.size(), hightlightSprites.size(), MAX_NOTES});
    if (noteCount != sounds.size() || noteCount != sr.size() || noteCount != hightlightSprites.size())
        log.Error(who + " has " + std::to_string(sounds.size()) + " sounds, " + std::to_string(sr.size()) +
                  " buttons and " + std::to_string(hightlightSprites.size()) + " highlight sprites; playing " +
                  std::to_string(noteCount) + " notes");
    for (size_t i = 0; i < noteCount; ++i)
        if (!sounds[i] || sounds[i]->Length() <= 0)
            log.Warning(who + ": note " + std::to_string(i) + " has no sound; it keeps time silently");

    defaultSprites.clear();
    for (const auto& button : sr) defaultSprites.push_back(button ? button->sprite : engine::Sprite());
    if (const SpriteRendererAnimator2* bird = sranim.Get()) idleSprites = bird->sprites0;
    ShowTurnCue(false);

    difficulty = RecordAs<BirdMinigameDifficulty>("bird song");
    sequence.clear();
    sequence.reserve(difficulty.maxSequenceLength);
    ShowBanner();

    if (noteCount == 0) {
        // Nothing to sing: let the child move on rather than wait on a silent bird.
        log.Error(who + " has no note buttons; it ends as a win");
        Later(DifficultyBase().delayBeforePlay, [this] { ShowWinAnimation(); });
        return;
    }
    // The card leaves as in every minigame, and the bird sings only once it is gone.
    const float delay = DifficultyBase().delayBeforePlay;
    Later(std::max(0.0f, delay - MinigameScreen::HELP_HIDE_TIME), [this] { HideHelp(); });
    Later(std::max(delay, MinigameScreen::HELP_HIDE_TIME), [this] { ContinueSequence(); });
}

void SimonsSayMinigame::ContinueSequence() {
    SetState(LISTEN_TEXT, false);
    currSequenceId = 0;
    lastClickId = -1;
    isPlaying = false;
    sequence.push_back(static_cast<uint8_t>(App().GetRandom().Range(0, static_cast<int>(noteCount))));

    // The pauses between notes grow (0.1 s, 0.2 s, ...) so a long song is easier to follow.
    float t = FIRST_NOTE_DELAY;
    for (size_t i = 0; i < sequence.size(); ++i) {
        t += PAUSE_STEP * static_cast<float>(i);
        Later(t, [this, i] { NoteOn(i); });
        t += NoteLength(sequence[i]);
    }
    WriteDebugLine();
}

void SimonsSayMinigame::NoteOn(size_t index) {
    if (index >= sequence.size()) return;
    const int id = sequence[index];
    HightlightButton(id, hightlightSprites[id], true);
    AudioManager::Instance().PlaySound(sounds[id]);
    if (engine::SpriteView* button = sr[id].Get()) Pop(button->Owner(), BUTTON_POP, NoteLength(id));
    if (SceneObject* bird = birdBody.Get()) game::Squash(*bird, BIRD_SQUASH, BIRD_SQUASH_SECONDS);
    Later(NoteLength(id), [this, index] { NoteOff(index); });
}

void SimonsSayMinigame::NoteOff(size_t index) {
    if (index >= sequence.size()) return;
    const int id = sequence[index];
    HightlightButton(id, defaultSprites[id], false);
    if (index + 1 == sequence.size()) {
        isPlaying = true;
        SetState(REPEAT_TEXT, true);
    }
}

void SimonsSayMinigame::OnNoteDown(int id) {
    if (id < 0 || static_cast<size_t>(id) >= noteCount) {
        App().GetLog().Warning("Bird song minigame " + Owner().Name() + ": no note button " + std::to_string(id) +
                               "; the press is ignored");
        return;
    }
    if (isHelpAgain) {
        HideHelp();  // this press only clears the card
        return;
    }
    if (!isPlaying) return;

    if (lastClickId != -1) {
        // The player pressed on while the last (correct) note still sounds: cut it and count it.
        if (engine::AudioSource* earlier = currAudio.Get()) earlier->SetVolume(0);
        currDelayedUp.Cancel();
        NoteUpAction();
        currDelayedUp = {};
        if (!isPlaying) return;
    }
    lastClickId = static_cast<int8_t>(id);
    HightlightButton(id, hightlightSprites[id], true);
    currAudio = AudioManager::Instance().PlaySound(sounds[id]);
    currDelayedUp = Later(NoteLength(id), [this] { OnPressEnded(); });

    const bool isRight = sequence[currSequenceId] == lastClickId;
    if (currSequenceId + 1u == sequence.size() || !isRight) {
        isPlaying = false;
        ShowTurnCue(false);
    }

    if (engine::SpriteView* button = sr[id].Get()) game::Squash(button->Owner(), BUTTON_SQUASH, BUTTON_SQUASH_SECONDS);
    if (isRight) {
        if (SceneObject* bird = birdBody.Get()) game::Squash(*bird, BIRD_SQUASH, BIRD_SQUASH_SECONDS);
        if (static_cast<size_t>(id) < noteSparkles.size())
            if (engine::ParticleEmitter* sparkles = noteSparkles[id].Get()) {
                sparkles->Play();  // one burst
                sparkles->Stop();
            }
    }
}

void SimonsSayMinigame::OnPressEnded() {
    NoteUpAction();
    currDelayedUp = {};
}

void SimonsSayMinigame::NoteUpAction() {
    if (lastClickId < 0 || currSequenceId >= sequence.size()) return;
    if (sequence[currSequenceId] == lastClickId) {
        ++currSequenceId;
        HightlightButton(lastClickId, defaultSprites[lastClickId], false);
        if (currSequenceId == sequence.size()) {
            if (sequence.size() < difficulty.maxSequenceLength)
                ContinueSequence();
            else
                ShowWinAnimation();
        } else {
            WriteDebugLine();
        }
    } else {
        ShowLoseAnimation();  // the wrong button stays lit
    }
    lastClickId = -1;
}

void SimonsSayMinigame::HightlightButton(int id, engine::Sprite sprite, bool isToSprite) {
    engine::SpriteView* view = sr[id].Get();
    if (!view) return;
    StopFades(*view);
    if (isToSprite)
        TweenEx::FadeToSprite(*view, sprite, HIGHLIGHT_FADE);
    else
        TweenEx::FadeFromSprite(*view, sprite, HIGHLIGHT_FADE);
}

void SimonsSayMinigame::WriteDebugLine() {
    if (currSequenceId >= sequence.size()) return;
    const std::string length = std::to_string(sequence.size());
    screen.SetDebugText("Curr Id: " + std::to_string(currSequenceId) + "/" + length + " Seq len: " + length + "/" +
                        std::to_string(difficulty.maxSequenceLength) +
                        " CurrNote: " + std::to_string(sequence[currSequenceId]));
}

void SimonsSayMinigame::SetState(const char* text, bool repeating) {
    if (engine::Text* field = stateTextField.Get()) field->text = text;
    ShowBanner();
    if (ImageAnimator* icon = stateIcon.Get()) {
        icon->sprites = repeating ? repeatIcon : listenIcon;
        if (engine::Image* image = icon->img.Get(); image && !icon->sprites.empty())
            image->sprite = icon->sprites.front();
    }
    ShowTurnCue(repeating);
}

void SimonsSayMinigame::ShowTurnCue(bool isTurn) {
    for (const Ref<SceneObject>& glow : noteGlows)
        if (SceneObject* o = glow.Get()) o->SetActive(isTurn);
    SpriteRendererAnimator2* bird = sranim.Get();
    if (!bird || pointSprites.empty() || idleSprites.empty()) return;
    const std::vector<engine::Sprite>& pose = isTurn ? pointSprites : idleSprites;
    if (bird->sprites0 == pose) return;
    bird->sprites0 = pose;
    if (bird->currSequence == 0) bird->SetSequenceForce(0);
}

void SimonsSayMinigame::Update() {
    // A press beside the note buttons clears a card the help button brought back.
    if (isHelpAgain && App().Input().PointerPressed()) HideHelp();
}

void SimonsSayMinigame::ShowHelpAgain() {
    if (!isHelpHidden) return;  // up already
    isHelpHidden = false;
    isHelpAgain = true;
    screen.ShowHelp();
    ShowBanner();
}

void SimonsSayMinigame::HideHelp() {
    if (isHelpHidden) return;
    isHelpHidden = true;
    isHelpAgain = false;
    screen.HideHelp();
    // The first time, the banner comes with the first song, once the card has gone.
    if (!sequence.empty()) ShowBanner();
}

void SimonsSayMinigame::ShowBanner() {
    SceneObject* banner = stateBanner.Get();
    if (!banner) return;
    // One instruction at a time: the help card says it during the first song, the banner after.
    const engine::Text* field = stateTextField.Get();
    const bool hasText = field && !field->text.empty();
    banner->SetActive(hasText && (isHelpHidden || !screen.helpGroup));
}

void SimonsSayMinigame::ShowEnd() {
    SetState("", false);
    if (SpriteRendererAnimator2* bird = sranim.Get()) bird->SetSequenceForce(1);
    HideHelp();
}

void SimonsSayMinigame::ShowWinAnimation() {
    if (EndWithOutcome(Outcome::Win, END_DELAY)) ShowEnd();
}

void SimonsSayMinigame::ShowLoseAnimation() {
    if (!EndWithOutcome(Outcome::Lose, END_DELAY)) return;
    // The end pose of a loss is a sleepy one, not the happy song.
    if (SpriteRendererAnimator2* bird = sranim.Get(); bird && !loseSprites.empty()) bird->sprites1 = loseSprites;
    ShowEnd();
}

float SimonsSayMinigame::NoteLength(int id) const {
    const engine::AudioClip* clip = sounds[id];
    return clip && clip->Length() > 0 ? clip->Length() : MISSING_CLIP_SECONDS;
}

}  // namespace game
