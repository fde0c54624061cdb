#pragma once
// The bird song: the bird sings a random song on the note buttons (each note lights its button
// and sounds its clip), then the player repeats it by pressing the buttons. Every correctly
// repeated song grows by one random note and is sung again from the start; repeating a song of
// the record's maxSequenceLength wins, any wrong press loses.
//
// Phases: waiting (delayBeforePlay after Init), listening (the song plays, presses are ignored),
// repeating (isPlaying: presses count), resolving (a press for the last note or a wrong press
// closes input until its clip ends). A correct press that is not the song's last lets the player
// press on at once; the next press cuts its sound and resolves it.
//
// The help card (LISTEN, then REPEAT) shows while the minigame waits for its first song and is
// gone before the first note, so nothing covers the buttons the bird sings on; it never takes the
// pointer. The phase banner takes over from it, so one instruction shows at a time. The help
// button brings the card back (the banner steps aside) until the next press, which it takes.
// While the player may press, the bird points its wing at the buttons and they glow.
//
// Every delayed step is owned by the minigame's object, so Uninit (Escape) cancels it, and it
// checks the minigame is still there before acting.
#include <cstdint>
#include <vector>

#include "flow/base_base_minigame.h"
#include "minigames/bird/bird_minigame_difficulty.h"
#include "platform/core/handle.h"
#include "platform/locale/text_marker.h"
#include "platform/render/pictures/sprite.h"
#include "platform/tween/tween_system.h"

namespace engine {
struct AudioClip;
class AudioSource;
class ParticleEmitter;
class SceneObject;
class SpriteView;
class Text;
}  // namespace engine

namespace game {

class ImageAnimator;
class SpriteRendererAnimator2;

class SimonsSayMinigame : public BaseBaseMinigame {
public:
    // TRANSLATORS: the banner over the bird while it sings its notes, then while the child plays them back.
    static constexpr const char* LISTEN_TEXT = N_("Listen and memorize bird sounds");
    static constexpr const char* REPEAT_TEXT = N_("Repeat bird sounds");
    /// Most note buttons: a press id must fit a signed byte.
    static constexpr size_t MAX_NOTES = 127;
    /// From a listening phase's start to its first note.
    static constexpr float FIRST_NOTE_DELAY = 0.1f;
    /// The pause before note i of a song is i times this, after note i - 1 has ended.
    static constexpr float PAUSE_STEP = 0.1f;
    /// Cross-fade of a button to and from its highlight.
    static constexpr float HIGHLIGHT_FADE = 0.1f;
    /// From the win or loss decision to the reported outcome.
    static constexpr float END_DELAY = 2.5f;
    /// How long a note lasts when its clip is missing, so the song still keeps time.
    static constexpr float MISSING_CLIP_SECONDS = 0.45f;

    // Template data. sounds, sr and hightlightSprites are indexed by note id and equally long.
    std::vector<const engine::AudioClip*> sounds;
    std::vector<engine::Ref<engine::SpriteView>> sr;
    /// The bird; its sequence 1 (the happy pose) is forced at the end.
    engine::Ref<SpriteRendererAnimator2> sranim;
    /// The pose sequence 1 shows after a loss instead: the bird gently sleepy (optional).
    std::vector<engine::Sprite> loseSprites;
    /// The phase text shown to the player.
    engine::Ref<engine::Text> stateTextField;
    std::vector<engine::Sprite> hightlightSprites;
    // The screen's debug line gets the song line while playing, then the result; its help card
    // shows during the first song.

    // Presentation, all optional.
    /// The banner around the phase text (hidden once the outcome is decided) and its animated
    /// picture, which plays listenIcon while the bird sings and repeatIcon while the player repeats.
    engine::Ref<engine::SceneObject> stateBanner;
    engine::Ref<ImageAnimator> stateIcon;
    std::vector<engine::Sprite> listenIcon;
    std::vector<engine::Sprite> repeatIcon;
    /// The object squashed when the bird sings a note (pivot at its feet).
    engine::Ref<engine::SceneObject> birdBody;
    /// A sparkle burst per note button, for a right press.
    std::vector<engine::Ref<engine::ParticleEmitter>> noteSparkles;
    /// The player's turn without words: a glow behind each button, shown while presses count, and
    /// the bird's pose then (pointing at the buttons; sequence 0 of `sranim` while it lasts).
    std::vector<engine::Ref<engine::SceneObject>> noteGlows;
    std::vector<engine::Sprite> pointSprites;

    /// Base Init, then the first song after delayBeforePlay, once the help card has gone (it
    /// starts to go HELP_HIDE_TIME before); input stays closed until the song is sung.
    void Init(uint8_t usedDifficulty) override;
    /// A press on note button `id` (bound to each button's pointer down). Ignored while the bird
    /// sings or an earlier press is being resolved; an id with no button is logged and ignored.
    void OnNoteDown(int id);

    /// The song so far: note ids in playing order.
    const std::vector<uint8_t>& Sequence() const { return sequence; }
    /// Index in the song of the note the player must press next.
    uint8_t CurrSequenceId() const { return currSequenceId; }
    /// The press not yet resolved, or -1.
    int LastClickId() const { return lastClickId; }
    /// The record in use (a default one when the template's record is of another kind).
    const BirdMinigameDifficulty& Difficulty() const { return difficulty; }
    /// Each button's own sprite, as found at Init.
    const std::vector<engine::Sprite>& DefaultSprites() const { return defaultSprites; }

protected:
    void Update() override;
    void ShowHelpAgain() override;
    void ShowWinAnimation() override;
    void ShowLoseAnimation() override;

private:
    /// A new listening phase: one more note, and the whole song from the start.
    void ContinueSequence();
    void NoteOn(size_t index);
    void NoteOff(size_t index);
    /// Resolves the press lastClickId against the expected note.
    void NoteUpAction();
    /// The pressed note's clip has ended: resolve it.
    void OnPressEnded();
    void HightlightButton(int id, engine::Sprite sprite, bool isToSprite);
    void WriteDebugLine();
    void SetState(const char* text, bool repeating);
    /// Shows or hides the player's-turn cue: the glowing buttons and the pointing bird.
    void ShowTurnCue(bool isTurn);
    void HideHelp();
    /// The phase banner shows its text once the help card has gone.
    void ShowBanner();
    /// The bird's end: the banner goes, the bird strikes its happy pose, the help card goes.
    void ShowEnd();
    float NoteLength(int id) const;

    std::vector<engine::Sprite> defaultSprites;
    /// The bird's own sequence 0, as found at Init, shown while it sings.
    std::vector<engine::Sprite> idleSprites;
    std::vector<uint8_t> sequence;
    uint8_t currSequenceId = 0;
    int8_t lastClickId = -1;
    engine::Ref<engine::AudioSource> currAudio;
    engine::TweenHandle currDelayedUp;
    BirdMinigameDifficulty difficulty;
    size_t noteCount = 0;
    bool isHelpHidden = false;
    bool isHelpAgain = false;  // the help button has the card up
};

}  // namespace game
