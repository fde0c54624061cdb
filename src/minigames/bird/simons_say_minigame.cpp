/*
 * Runs a memory game in rounds: a song that grows by one random note is sung on the buttons, then
 * the player repeats it. Delayed calls drive it: Init schedules ContinueSequence, which schedules
 * a NoteOn for each note; each NoteOn schedules its NoteOff, and the last NoteOff sets isPlaying
 * so that OnNoteDown accepts presses. A press is judged at once, but NoteUpAction applies the
 * result when its note ends or the next press cuts it short: step on, start a longer round, win or
 * lose. The steps share sequence, currSequenceId and lastClickId.
 */
#include "minigames/bird/simons_say_minigame.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/easing.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/image_animator.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;

/// How far a pressed button squashes (fraction of its size), and for how long it wobbles.
constexpr float BUTTON_SQUASH = 0.14f;
constexpr float BUTTON_SQUASH_SECONDS = 0.3f;
/// A button the bird sings swells a little for the length of its note.
constexpr float BUTTON_POP = 0.12f;
/// The bird bobs a little with every note it sings or hears.
constexpr float BIRD_SQUASH = 0.08f;
constexpr float BIRD_SQUASH_SECONDS = 0.35f;
/// The help card drifts up by this much (reference pixels) while it fades away.
constexpr float HELP_HIDE_RISE = 60;
constexpr float HELP_HIDE_TIME = 0.25f;
/// Part of a squash spent pressing in; the rest springs back with a little stretch.
constexpr float SQUASH_PRESS_PART = 0.2f;

/// 0 at rest, 1 squashed flat, slightly negative (a stretch) on the rebound, 0 again at the end.
float SquashAmount(float t) {
    // Both branches give 1 at t = 0.2, so the scale does not jump where they meet. In a 0.3 s
    // button squash the press takes 0.06 s and the spring back 0.24 s.
    if (t < SQUASH_PRESS_PART) return engine::EaseOutCubic(t / SQUASH_PRESS_PART);
    return 1 - engine::EaseOutBack((t - SQUASH_PRESS_PART) / (1 - SQUASH_PRESS_PART));
}

/// Squashes `o` wider and lower and lets it spring back; a new squash restarts from rest. The
/// tween belongs to `o`, so it goes with it.
void Squash(SceneObject& o, float amount, float seconds) {
    engine::TweenSystem& tweens = o.App().Tweens();
    // A cancelled tween leaves the scale wherever it had got to, so the reset below has to follow.
    // Pop cancels the same way, so on a shared object the later of the two effects wins.
    tweens.CancelAll(o);
    o.GetTransform().SetLocalScale({1, 1, 1});
    tweens.Value(&o, 0, 1, seconds, [target = Ref<SceneObject>(o), amount](float t) {
        if (SceneObject* p = target.Get()) {
            const float a = SquashAmount(t) * amount;
            p->GetTransform().SetLocalScale({1 + a, 1 - a, 1});
        }
    });
}

/// Swells `o` evenly and lets it settle back over `seconds`; like Squash, it restarts from rest.
void Pop(SceneObject& o, float amount, float seconds) {
    engine::TweenSystem& tweens = o.App().Tweens();
    tweens.CancelAll(o);
    o.GetTransform().SetLocalScale({1, 1, 1});
    tweens.Value(&o, 0, 1, seconds, [target = Ref<SceneObject>(o), amount](float t) {
        if (SceneObject* p = target.Get()) {
            // The half sine is 0 at both ends and 1 in the middle, so an amount of 0.12 peaks at
            // 1.12 times the size halfway through.
            const float s = 1 + amount * std::sin(std::numbers::pi_v<float> * t);
            p->GetTransform().SetLocalScale({s, s, 1});
        }
    });
}

/// Ends the cross-fades still running on a button. Otherwise a highlight that is still fading in
/// when the button is faded back (a quick next press) would complete afterwards and leave the
/// button lit.
void StopFades(engine::SpriteView& view) {
    SceneObject& button = view.Owner();
    for (size_t i = 0; i < button.ChildCount(); ++i) {
        SceneObject& child = button.Child(i);
        // Only overlays made by the cross-fade are removed; other children, such as a glow, stay.
        // One already marked for destruction needs no second Destroy.
        if (child.Name() != TweenEx::OVERLAY_NAME || child.IsDestroyMarked()) continue;
        view.App().Tweens().CancelAll(child);
        view.GetWorld().Destroy(child);
    }
}

const BirdMinigameDifficulty& FallbackDifficulty() {
    // Static, because the minigame keeps a pointer to this record long after the call returns.
    static const BirdMinigameDifficulty defaults;
    return defaults;
}

}  // namespace

void SimonsSayMinigame::Init(uint8_t usedDifficulty) {
    BaseBaseMinigame::Init(usedDifficulty);
    engine::Log& log = App().GetLog();
    const std::string who = "Bird song minigame " + Owner().Name();

    // The lists are indexed by the same note id, so the shortest one sets the limit: 5 sounds with
    // 4 buttons play at most 4 notes.
    noteCount = std::min({sounds.size(), sr.size(), hightlightSprites.size(), MAX_NOTES});
    if (noteCount != sounds.size() || noteCount != sr.size() || noteCount != hightlightSprites.size())
        log.Error(who + " has " + std::to_string(sounds.size()) + " sounds, " + std::to_string(sr.size()) +
                  " buttons and " + std::to_string(hightlightSprites.size()) + " highlight sprites; playing " +
                  std::to_string(noteCount) + " notes");
    for (size_t i = 0; i < noteCount; ++i)
        if (!sounds[i] || sounds[i]->Length() <= 0)
            log.Warning(who + ": note " + std::to_string(i) + " has no sound; it keeps time silently");

    // Remembers each button's resting picture before any highlight can replace it; NoteOff and
    // NoteUpAction fade back to these. A missing button still gets an entry, so the indices keep
    // matching sr.
    defaultSprites.clear();
    for (const auto& button : sr) defaultSprites.push_back(button ? button->sprite : engine::Sprite());

    difficulty = DifficultyAs<BirdMinigameDifficulty>();
    if (!difficulty) {
        log.Error(who + ": its difficulty record is not a bird song record; using default values");
        difficulty = &FallbackDifficulty();
    }
    sequence.clear();
    sequence.reserve(difficulty->maxSequenceLength);

    if (noteCount == 0) {
        // Nothing to sing: let the child move on rather than wait on a silent bird.
        log.Error(who + " has no note buttons; it ends as a win");
        Later(DifficultyBase().delayBeforePlay, &SimonsSayMinigame::ShowWinAnimation);
        // Returning here keeps ContinueSequence from drawing a note when there are none to choose
        // from.
        return;
    }
    Later(DifficultyBase().delayBeforePlay, &SimonsSayMinigame::ContinueSequence);
}

void SimonsSayMinigame::ContinueSequence() {
    SetState(LISTEN_TEXT, false);
    currSequenceId = 0;
    lastClickId = -1;
    isPlaying = false;
    // The earlier notes are kept, so each round repeats the whole song with one new note at its
    // end.
    sequence.push_back(static_cast<uint8_t>(App().GetRandom().Range(0, static_cast<int>(noteCount))));

    // The pauses between notes grow (0.1 s, 0.2 s, ...) so a long song is easier to follow.
    float t = FIRST_NOTE_DELAY;
    // All notes are scheduled up front from one running time. With notes of 0.5 s and a step of
    // 0.1 s, the second starts 0.6 s after the first and the third 0.7 s after the second.
    for (size_t i = 0; i < sequence.size(); ++i) {
        t += PAUSE_STEP * static_cast<float>(i);
        LaterAt(t, &SimonsSayMinigame::NoteOn, i);
        t += NoteLength(sequence[i]);
    }
    WriteDebugLine();
}

void SimonsSayMinigame::NoteOn(size_t index) {
    if (index >= sequence.size()) return;
    const int id = sequence[index];
    HightlightButton(id, hightlightSprites[id], true);
    if (auto* audio = App().GetService<AudioManager>()) audio->Play(sounds[id], 1, 1, AudioChannel::Sound);
    if (engine::SpriteView* button = sr[id].Get()) Pop(button->Owner(), BUTTON_POP, NoteLength(id));
    if (SceneObject* bird = birdBody.Get()) Squash(*bird, BIRD_SQUASH, BIRD_SQUASH_SECONDS);
    // The button goes dark when its own note ends, before the pause that leads to the next one, so
    // the same note twice in a row shows as two flashes.
    LaterAt(NoteLength(id), &SimonsSayMinigame::NoteOff, index);
}

void SimonsSayMinigame::NoteOff(size_t index) {
    if (index >= sequence.size()) return;
    const int id = sequence[index];
    HightlightButton(id, defaultSprites[id], false);
    // Only the end of the last note opens the buttons; until then OnNoteDown drops every press.
    if (index + 1 == sequence.size()) {
        isPlaying = true;
        SetState(REPEAT_TEXT, true);
        HideHelp();
    }
}

void SimonsSayMinigame::OnNoteDown(int id) {
    if (id < 0 || static_cast<size_t>(id) >= noteCount) {
        App().GetLog().Warning("Bird song minigame " + Owner().Name() + ": no note button " + std::to_string(id) +
                               "; the press is ignored");
        return;
    }
    if (!isPlaying) return;

    // Here isPlaying is still true, so the pending press was right and not the last of the song.
    // It must be counted before the new one is judged. For the song 2, 0: pressing 0 while 2 still
    // sounds first moves currSequenceId from 0 to 1, then compares 0 with sequence[1].
    if (lastClickId != -1) {
        // The player pressed on while the last (correct) note still sounds: cut it and count it.
        if (engine::AudioSource* earlier = currAudio.Get()) earlier->SetVolume(0);
        // Left running, this call would fire during the new note and end that press too early.
        currDelayedUp.Cancel();
        NoteUpAction();
        currDelayedUp = {};
        if (!isPlaying) return;
    }
    lastClickId = static_cast<int8_t>(id);
    HightlightButton(id, hightlightSprites[id], true);
    // Cleared first, so that without an audio service the next press cannot mute a source left
    // from an earlier note.
    currAudio = {};
    if (auto* audio = App().GetService<AudioManager>()) currAudio = audio->Play(sounds[id], 1, 1, AudioChannel::Sound);
    currDelayedUp = Later(NoteLength(id), &SimonsSayMinigame::OnPressEnded);

    const bool isRight = sequence[currSequenceId] == lastClickId;
    // A wrong press or the last one closes the buttons at once, although its result comes only
    // when the note ends. Presses made in between are ignored.
    if (currSequenceId + 1u == sequence.size() || !isRight) isPlaying = false;

    if (engine::SpriteView* button = sr[id].Get()) Squash(button->Owner(), BUTTON_SQUASH, BUTTON_SQUASH_SECONDS);
    if (isRight) {
        if (SceneObject* bird = birdBody.Get()) Squash(*bird, BIRD_SQUASH, BIRD_SQUASH_SECONDS);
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

// Applies the press held in lastClickId, then clears it so that it cannot count twice. Without a
// pending press, or past the end of the song, it does nothing.
void SimonsSayMinigame::NoteUpAction() {
    if (lastClickId < 0 || currSequenceId >= sequence.size()) return;
    if (sequence[currSequenceId] == lastClickId) {
        ++currSequenceId;
        HightlightButton(lastClickId, defaultSprites[lastClickId], false);
        if (currSequenceId == sequence.size()) {
            // With a limit of 3 the player repeats songs of 1, 2 and 3 notes and then wins. A
            // limit of 0 still plays one round, since the length is checked only after it.
            if (sequence.size() < difficulty->maxSequenceLength)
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
    // Has to come before the new fade starts, or it would remove that fade's overlay as well.
    StopFades(*view);
    if (isToSprite)
        TweenEx::FadeToSprite(*view, sprite, HIGHLIGHT_FADE);
    else
        TweenEx::FadeFromSprite(*view, sprite, HIGHLIGHT_FADE);
}

void SimonsSayMinigame::WriteDebugLine() {
    engine::Text* field = debugTextField.Get();
    // Once a round is complete currSequenceId equals the song's length, and reading the current
    // note would run past the end.
    if (!field || currSequenceId >= sequence.size()) return;
    const std::string length = std::to_string(sequence.size());
    field->text = "Curr Id: " + std::to_string(currSequenceId) + "/" + length + " Seq len: " + length + "/" +
                  std::to_string(difficulty->maxSequenceLength) +
                  " CurrNote: " + std::to_string(sequence[currSequenceId]);
}

// `text` must not be null, as its first character decides whether the banner shows. The icon's
// first frame is set directly, so the picture changes together with the words.
void SimonsSayMinigame::SetState(const char* text, bool repeating) {
    if (engine::Text* field = stateTextField.Get()) field->text = text;
    if (SceneObject* banner = stateBanner.Get()) banner->SetActive(text[0] != '\0');
    if (ImageAnimator* icon = stateIcon.Get()) {
        icon->sprites = repeating ? repeatIcon : listenIcon;
        if (engine::Image* image = icon->img.Get(); image && !icon->sprites.empty())
            image->sprite = icon->sprites.front();
    }
}

void SimonsSayMinigame::HideHelp() {
    engine::UiGroup* help = helpGroup.Get();
    // This runs at the end of every song and again at the end of the game; the flag lets the card
    // fade and rise only once.
    if (!help || isHelpHidden) return;
    isHelpHidden = true;
    TweenEx::ChangeCanvasGroupAlpha(*help, 0, HELP_HIDE_TIME);
    SceneObject& card = help->Owner();
    const float fromY = card.GetTransform().LocalPosition().y;
    App().Tweens().Value(&card, fromY, fromY + HELP_HIDE_RISE, HELP_HIDE_TIME, [o = Ref<SceneObject>(card)](float y) {
        if (SceneObject* c = o.Get()) {
            engine::Vec3 p = c->GetTransform().LocalPosition();
            p.y = y;
            c->GetTransform().SetLocalPosition(p);
        }
    });
}

// The part common to both endings: it closes the buttons, puts the bird in sequence 1 whether won
// or lost, and shows the matching picture if there is one.
void SimonsSayMinigame::ShowEnd(bool win) {
    isPlaying = false;
    SetState("", false);
    if (engine::Text* field = debugTextField.Get()) field->text = win ? WIN_TEXT : LOSE_TEXT;
    if (SpriteRendererAnimator2* bird = sranim.Get()) bird->SetSequenceForce(1);
    if (SceneObject* picture = (win ? winAnimation : loseAnimation).Get()) picture->SetActive(true);
    HideHelp();
}

void SimonsSayMinigame::ShowWinAnimation() {
    ShowEnd(true);
    // The qualified name calls the base class's ending; a plain ShowWinAnimation would come back
    // here and schedule itself again.
    DelayedEnd(END_DELAY, [this] { BaseBaseMinigame::ShowWinAnimation(); });
}

void SimonsSayMinigame::ShowLoseAnimation() {
    ShowEnd(false);
    DelayedEnd(END_DELAY, [this] { BaseBaseMinigame::ShowLoseAnimation(); });
}

engine::TweenHandle SimonsSayMinigame::Later(float seconds, void (SimonsSayMinigame::*step)()) {
    return App().Tweens().DelayedCall(&Owner(), seconds, [self = Ref<SimonsSayMinigame>(this), step] {
        // The call may come due after the minigame is gone or uninitialized, so both are checked
        // before the step runs.
        if (SimonsSayMinigame* m = self.Get(); m && !m->IsUninitialized()) (m->*step)();
    });
}

engine::TweenHandle SimonsSayMinigame::LaterAt(float seconds, void (SimonsSayMinigame::*step)(size_t), size_t index) {
    return App().Tweens().DelayedCall(&Owner(), seconds, [self = Ref<SimonsSayMinigame>(this), step, index] {
        if (SimonsSayMinigame* m = self.Get(); m && !m->IsUninitialized()) (m->*step)(index);
    });
}

float SimonsSayMinigame::NoteLength(int id) const {
    const engine::AudioClip* clip = sounds[id];
    return clip && clip->Length() > 0 ? clip->Length() : MISSING_CLIP_SECONDS;
}

}  // namespace game
