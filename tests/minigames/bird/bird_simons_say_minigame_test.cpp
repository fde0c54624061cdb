/*
 * Plays the bird's repeat-the-song minigame through a headless app, with fake pointer input and
 * silent-length clips, and checks its rules, timings, pictures, sounds and layout. A game goes
 * from a start delay to a sung song, then to the player's turn while isPlaying holds, and on to a
 * longer song or to an end picture followed by one report. The tests step frames until such a
 * state is reached and then look at the game's fields, the note buttons and the playback objects
 * in the scene. One app serves a whole test, so tests that start several games end each with
 * Uninit and run on before starting the next. Two tests at the end check the difficulty records
 * without playing.
 */
#include "minigames/bird/bird_simons_say_minigame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "flow/difficulty_loader.h"
#include "flow/minigame_screen.h"
#include "minigames/bird/bird_minigame_difficulty.h"
#include "platform/app/object_query.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/tween_ex.h"
#include "services/audio_manager.h"
#include "support/minigame_fixture.h"
#include "support/test_records.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::ExpectOneReportAfter;
using testing_support::Logged;
using testing_support::Outcome;
using testing_support::Record;
using testing_support::RecordBasics;
using testing_support::RunFor;
using testing_support::RunFrames;

namespace {

// The length of one frame, a power of two, so sums of frames stay exact in floating point and time
// bounds can be given in whole frames.
constexpr double FRAME = 1.0 / 64;
constexpr int NOTES = 5;
// Every note a different whole number of frames long, so timings are exact and tell notes apart.
constexpr std::array<float, NOTES> NOTE_SECONDS = {0.25f, 0.375f, 0.5f, 0.3125f, 0.4375f};
// The wait before the first song, 32 frames, long enough for tests to look at the game while
// nothing is sung yet.
constexpr float DELAY = 0.5f;

/// A bird record singing songs of up to `maxLength` notes.
std::shared_ptr<BirdMinigameDifficulty> SongRecord(int maxLength, const RecordBasics& basics = {.delay = DELAY}) {
    // The length is narrowed to a byte, so maxLength must stay within 0 to 255.
    return Record<BirdMinigameDifficulty>(
        basics, [&](BirdMinigameDifficulty& r) { r.maxSequenceLength = static_cast<uint8_t>(maxLength); });
}

class BirdSongTest : public ::testing::Test {
public:  // the case tables drive the fixture from lambdas
    std::unique_ptr<Application> app = testing_support::MakeTestApp();
    // This and the driver below are references into the app, so app has to be declared, and thus
    // built, before them.
    AudioManager& audio = app->AddService<AudioManager>();
    SceneObject& driver = app->GetWorld().CreateObject("Player");
    int wins = 0, losses = 0;

    BirdSongTest() {
        for (int i = 0; i < NOTES; ++i) {
            AudioClip clip;
            clip.name = "BirdNote" + std::to_string(i);
            // The sample count sets how long the clip lasts: 0.25 s gives a quarter of the sample
            // rate. The sample value itself plays no part in the tests.
            clip.samples.assign(static_cast<size_t>(NOTE_SECONDS[i] * AudioClip::GAME_SAMPLE_RATE), 0.1f);
            app->Clips().Add(std::move(clip));
        }
        audio.SetEnabled(true);
    }

    /// Instantiates, subscribes and initialises, as the sequence driver does.
    SimonsSayMinigame& Start(DifficultyList records, uint8_t level = 0) {
        // The list is moved into the template, so the game under test reads exactly the records
        // the test made.
        const MinigameTemplate t = testing_support::CatalogTemplate("BirdSongMinigame", std::move(records));
        SceneObject& root = app->GetWorld().Instantiate(t.tmpl, &driver);
        auto& game = *root.GetComponent<SimonsSayMinigame>();
        // The listeners go on before Init so that no report can slip by. They count into the
        // fixture, so wins and losses add up over the games a test starts.
        game.onWinEvent.AddListener([this] { ++wins; });
        game.onLoseEvent.AddListener([this] { ++losses; });
        game.Init(level);
        return game;
    }

    // Searches the whole scene for the name, so a test that starts a second game must first let
    // the old one be destroyed, or the old button could be found. A missing button throws, which
    // ends the test with its number instead of a null access.
    SceneObject& Note(int id) {
        SceneObject* o = FindObjectByPath(*app, "**/Note" + std::to_string(id));
        if (!o) throw std::runtime_error("no note button " + std::to_string(id));
        return *o;
    }
    SpriteView& NoteView(int id) { return *Note(id).GetComponent<SpriteView>(); }
    // A cross-fade between two sprites shows as an overlay child under the button, so the child's
    // presence tells whether one is running.
    bool Fading(int id) { return Note(id).FindChild(TweenEx::OVERLAY_NAME) != nullptr; }

    /// A press on the button's centre as a player makes it: down, a frame, up, a frame.
    void Press(int id) {
        // The pointer is moved onto the button before it goes down. The press lands in the first
        // of the two frames run here, so callers that time a note take one FRAME off the present
        // time.
        InputEvent e;
        e.position = app->ScreenRectOf(Note(id)).Center();
        e.type = InputEvent::Type::PointerMove;
        app->Input().Feed(e);
        e.type = InputEvent::Type::PointerDown;
        app->Input().Feed(e);
        app->RunFrame();
        e.type = InputEvent::Type::PointerUp;
        app->Input().Feed(e);
        app->RunFrame();
    }

    /// Runs frames until `done` holds; false if it does not within `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 10) {
        // The limit is in game time, not real time. The condition is tested before the first
        // frame, so a state that already holds costs no frame, and it is tested again after each
        // frame run.
        const double end = app->GetTime().Now() + limit;
        while (!done()) {
            if (app->GetTime().Now() > end) return false;
            app->RunFrame();
        }
        return true;
    }

    /// Repeats the present song correctly, letting each note sound to its end.
    void RepeatSong(SimonsSayMinigame& game) {
        // A copy, because resolving the last note can make the game lengthen its own sequence
        // while this loop still runs over it.
        const std::vector<uint8_t> song = game.Sequence();
        for (uint8_t id : song) {
            ASSERT_TRUE(game.isPlaying);
            Press(id);
            // LastClickId goes back to -1 once the pressed note is resolved. An ASSERT in this
            // helper leaves only the helper, so a caller goes on after a failure.
            ASSERT_TRUE(RunUntil([&] { return game.LastClickId() == -1; }));
        }
    }

    /// The playback objects of a note's clip alive now, oldest first.
    std::vector<AudioSource*> Sources(int id) {
        std::vector<AudioSource*> out;
        // Playback objects are scene roots named after their clip, which is how a sound can be
        // observed without listening. Those already marked for destruction are skipped, so only
        // live ones count.
        Scene& scene = app->GetWorld().ActiveScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.Root(i).Name() == "Audio: BirdNote" + std::to_string(id) && !scene.Root(i).IsDestroyMarked())
                out.push_back(scene.Root(i).GetComponent<AudioSource>());
        return out;
    }
    // Returns references that notice destruction, so a list taken now can still be compared with a
    // later one after some of its objects are gone.
    std::vector<Ref<SceneObject>> AllSources() {
        std::vector<Ref<SceneObject>> out;
        for (int id = 0; id < NOTES; ++id)
            for (AudioSource* s : Sources(id)) out.emplace_back(s->Owner());
        return out;
    }

    static std::string Text(const Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // Builds the expected debug text: DebugLine(1, 2, 3, 4) gives "Curr Id: 1/2 Seq len: 2/3
    // CurrNote: 4". The present length appears twice, once as the end of the position and once
    // against the cap.
    static std::string DebugLine(size_t at, size_t length, int max, int note) {
        return "Curr Id: " + std::to_string(at) + "/" + std::to_string(length) + " Seq len: " + std::to_string(length) +
               "/" + std::to_string(max) + " CurrNote: " + std::to_string(note);
    }
    // The pause before a note grows with its place. For the song 0, 2, 1 the sum is
    // FIRST_NOTE_DELAY + 0.25 + 0.5 + 0.375 plus 0 + 1 + 2 pause steps.
    static float SongSeconds(const std::vector<uint8_t>& song) {
        float t = SimonsSayMinigame::FIRST_NOTE_DELAY;
        for (size_t i = 0; i < song.size(); ++i)
            t += SimonsSayMinigame::PAUSE_STEP * static_cast<float>(i) + NOTE_SECONDS[song[i]];
        return t;
    }
};

TEST_F(BirdSongTest, RepeatingEverySongWinsOnceAfterTheEndPicture) {
    SimonsSayMinigame& game = Start({SongRecord(3)});
    // A reference that turns empty when the game is destroyed, handed to the report check at the
    // end, where the plain reference might no longer be usable.
    Ref<SimonsSayMinigame> ref(game);
    ASSERT_TRUE(game.screen.helpGroup);
    std::vector<uint8_t> previous;
    for (size_t length = 1; length <= 3; ++length) {
        // The sequence reaches its new length when the bird starts to sing, before the player's
        // turn, so the listening text can be checked here.
        ASSERT_TRUE(RunUntil([&] { return game.Sequence().size() == length; }));
        EXPECT_EQ(Text(game.stateTextField), SimonsSayMinigame::LISTEN_TEXT);
        ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
        const std::vector<uint8_t> song = game.Sequence();
        // The earlier song must be a prefix of the new one. Nothing is compared in the first
        // round, and the size check above ensures that the new song is long enough for the
        // comparison.
        EXPECT_TRUE(std::equal(previous.begin(), previous.end(), song.begin())) << "a song grows by one note";
        EXPECT_EQ(Text(game.stateTextField), SimonsSayMinigame::REPEAT_TEXT);
        EXPECT_EQ(Text(game.screen.debugTextField), DebugLine(0, length, 3, song[0]));
        // The highlights used while singing must be gone when the turn begins, or a button would
        // look pressed before the player touched it.
        for (int id = 0; id < NOTES; ++id) EXPECT_EQ(NoteView(id).sprite, game.DefaultSprites()[id]) << "note " << id;

        for (size_t i = 0; i < length; ++i) {
            Press(song[i]);
            ASSERT_TRUE(RunUntil([&] { return game.LastClickId() == -1; }));
            // Skipped after the last note, because by then the debug text belongs to the next song
            // or to the win.
            if (i + 1 < length) {
                EXPECT_EQ(Text(game.screen.debugTextField), DebugLine(i + 1, length, 3, song[i + 1]));
            }
        }
        if (length == 1) {
            EXPECT_FLOAT_EQ(game.screen.helpGroup->alpha, 0) << "gone once the player could repeat";
        }
        previous = song;
    }

    EXPECT_FALSE(game.isPlaying);
    EXPECT_EQ(Text(game.screen.debugTextField), SimonsSayMinigame::WIN_TEXT);
    EXPECT_EQ(Text(game.stateTextField), "");
    EXPECT_EQ(game.sranim->currSequence, 1);
    EXPECT_EQ(game.sranim->sr->sprite, game.sranim->sprites1[game.sranim->CurrSprite()])
        << "the happy pose shows at once";
    EXPECT_TRUE(game.screen.winAnimation->ActiveSelf());
    EXPECT_FALSE(game.screen.loseAnimation->ActiveSelf());

    // The end picture shows first and the report comes END_DELAY later, so the counters are
    // checked through this helper and not right after the last note.
    ExpectOneReportAfter(*app, SimonsSayMinigame::END_DELAY, Outcome::Win, wins, losses, ref);
    EXPECT_TRUE(Logged(*app, "Win Animation minigame BirdSongMinigame"));
}

TEST_F(BirdSongTest, AWrongPressSoundsToItsEndStaysLitAndThenLoses) {
    SimonsSayMinigame& game = Start({SongRecord(3)});
    ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
    // One step on, wrapping round, gives a button that differs from the right one for any first
    // note: 4 becomes 0.
    const int wrong = (game.Sequence()[0] + 1) % NOTES;

    Press(wrong);
    // Press has run two frames and the press landed in the first, so one frame is taken off.
    const double pressedAt = app->GetTime().Now() - FRAME;
    EXPECT_FALSE(game.isPlaying) << "nothing more counts after a wrong press";
    EXPECT_EQ(game.LastClickId(), wrong);
    ASSERT_EQ(Sources(wrong).size(), 1u);
    EXPECT_TRUE(Sources(wrong).back()->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return Text(game.screen.debugTextField) == SimonsSayMinigame::LOSE_TEXT; }));
    const double lostAfter = app->GetTime().Now() - pressedAt;
    // The loss must wait for the wrong note to end and may come at most two frames late: for note
    // 0 that is between 0.25 s and 0.28125 s after the press.
    EXPECT_GE(lostAfter, NOTE_SECONDS[wrong] - 1e-6);
    EXPECT_LE(lostAfter, NOTE_SECONDS[wrong] + 2 * FRAME + 1e-6);
    EXPECT_TRUE(game.screen.loseAnimation->ActiveSelf());
    EXPECT_EQ(game.sranim->currSequence, 1);
    // currSequence is 1 after a win as well, so only the sprite's name tells the sad end from the
    // happy one. rfind from position 0 tests for a prefix.
    EXPECT_EQ(game.sranim->sr->sprite.Name().rfind("bird/bird_sleepy_0_", 0), 0u)
        << "a sleepy bird, not its happy song";
    EXPECT_EQ(Text(game.stateTextField), "");

    // Stops two frames short of the delay to see that nothing is reported yet; the three frames
    // run below then cross it.
    RunFor(*app, SimonsSayMinigame::END_DELAY - 2 * FRAME);
    EXPECT_EQ(NoteView(wrong).sprite, game.hightlightSprites[wrong]) << "the wrong button keeps its highlight";
    EXPECT_FALSE(Fading(wrong));
    EXPECT_EQ(losses, 0);
    RunFor(*app, 3 * FRAME);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(Logged(*app, "Lose Animation minigame BirdSongMinigame"));
}

TEST_F(BirdSongTest, PressesCountOnlyWhileThePlayerMayRepeat) {
    // A row first brings a new game to a moment when input is closed and then names the button to
    // press there. The button is chosen late because the song is random and known only once the
    // game runs.
    struct Case {
        const char* when;
        std::function<void(BirdSongTest&, SimonsSayMinigame&)> reach;
        std::function<int(SimonsSayMinigame&)> press;
    };
    const auto sung = [](SimonsSayMinigame& g) { return static_cast<int>(g.Sequence()[0]); };
    const Case cases[] = {
        {"before the first song", [](BirdSongTest&, SimonsSayMinigame&) {}, [](SimonsSayMinigame&) { return 2; }},
        {"while the first song is sung",
         [](BirdSongTest& t, SimonsSayMinigame&) {
             // The extra 0.05 s lands inside the first note, since the shortest clip lasts 0.25 s.
             RunFor(*t.app, DELAY + SimonsSayMinigame::FIRST_NOTE_DELAY + 0.05);
         },
         sung},
        {"while a longer song is sung",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             // Repeating the first song makes the bird sing one of two notes, so the closed input
             // is also tried after the player has had a turn.
             t.RepeatSong(g);
             RunFor(*t.app, SimonsSayMinigame::FIRST_NOTE_DELAY + 0.05);
         },
         sung},
        {"while a wrong note sounds",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             t.Press((g.Sequence()[0] + 1) % NOTES);
         },
         sung},
        {"while the song's last note sounds",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             // The first song has one note, so this right press is also its last and closes input
             // while the note sounds.
             t.Press(g.Sequence()[0]);
         },
         [](SimonsSayMinigame& g) { return (g.Sequence()[0] + 2) % NOTES; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SimonsSayMinigame& game = Start({SongRecord(3)});
        c.reach(*this, game);
        ASSERT_FALSE(game.isPlaying);
        const int id = c.press(game);
        // The state is recorded just before the press. An ignored press must leave all five values
        // as they were.
        const int lastClick = game.LastClickId();
        const uint8_t at = game.CurrSequenceId();
        const size_t sounding = Sources(id).size();
        const Sprite shown = NoteView(id).sprite;
        const bool fading = Fading(id);

        Press(id);
        EXPECT_EQ(game.LastClickId(), lastClick);
        EXPECT_EQ(game.CurrSequenceId(), at);
        EXPECT_EQ(Sources(id).size(), sounding) << "no sound";
        EXPECT_EQ(NoteView(id).sprite, shown) << "no highlight";
        EXPECT_EQ(Fading(id), fading);
        // A button that takes a press is squashed unevenly, so equal x and y scales show that it
        // did not react.
        const Vec3 scale = Note(id).GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << "not squashed either, so it does not look taken";
        game.Uninit();
        // One frame lets the old game's objects go before the next row searches for buttons by
        // name.
        RunFrames(*app, 1);
    }
    EXPECT_EQ(wins + losses, 0);
}

TEST_F(BirdSongTest, PressingOnCutsTheSoundingNoteAndResolvesItAtOnce) {
    for (bool sameButton : {false, true}) {
        SCOPED_TRACE(sameButton ? "the same button again" : "another button");
        SimonsSayMinigame& game = Start({SongRecord(3)});
        ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
        // A song of one note would close input at the first press. Repeating it leads to a song of
        // two, where the player can press on while a note sounds.
        RepeatSong(game);
        ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
        ASSERT_EQ(game.Sequence().size(), 2u);
        const int first = game.Sequence()[0];
        // The second press may be right or wrong, depending on the random song. Either way it
        // closes input and the first note counts, so the checks below hold for both.
        const int next = sameButton ? first : (first + 1) % NOTES;

        Press(first);
        ASSERT_TRUE(game.isPlaying) << "a right press that is not the last lets the player press on";
        ASSERT_FALSE(Sources(first).empty());
        // The newest playback object is the one from this press; older ones of the same clip may
        // linger from the singing. The reference lets the later check notice if the object has
        // gone.
        const Ref<AudioSource> firstSound(Sources(first).back());
        EXPECT_EQ(firstSound->Volume(), 1);
        EXPECT_EQ(game.CurrSequenceId(), 0) << "resolved only when its note ends";

        Press(next);  // two frames later, long before the first note ends
        ASSERT_TRUE(firstSound);
        // Cutting a note turns its volume to 0 and leaves the object alive, so silence is checked
        // by volume and not by the object's absence.
        EXPECT_EQ(firstSound->Volume(), 0) << "the first note is cut";
        EXPECT_EQ(game.CurrSequenceId(), 1) << "and counted at once";
        EXPECT_EQ(game.LastClickId(), next);
        EXPECT_FALSE(game.isPlaying) << "the press for the last note closes input";
        const Ref<AudioSource> nextSound(Sources(next).back());
        // With the same button both sounds share a clip, so this makes sure that a new playback
        // was started and the silenced one was not reused.
        EXPECT_NE(nextSound.Get(), firstSound.Get());
        EXPECT_EQ(nextSound->Volume(), 1);

        // Past every cross-fade, before the second note ends.
        RunFor(*app, 2 * SimonsSayMinigame::HIGHLIGHT_FADE);
        EXPECT_EQ(NoteView(next).sprite, game.hightlightSprites[next]);
        // With the same button the highlight belongs to the second press and stays, so the return
        // to the default sprite can be checked only for two different buttons.
        if (!sameButton) {
            EXPECT_EQ(NoteView(first).sprite, game.DefaultSprites()[first])
                << "a highlight still fading in when its press was cut does not come back";
        }
        game.Uninit();
        RunFrames(*app, 1);
    }
}

TEST_F(BirdSongTest, TimingsFollowTheClipLengthsWithOrWithoutSound) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        audio.SetEnabled(soundOn);
        SimonsSayMinigame& game = Start({SongRecord(3)});
        const double initAt = app->GetTime().Now();
        ASSERT_TRUE(RunUntil([&] { return !game.Sequence().empty(); }));
        // The first song is chosen once the delay has passed, seen here at most one frame late.
        EXPECT_NEAR(app->GetTime().Now() - initAt, DELAY, FRAME + 1e-6);

        for (size_t length = 1; length <= 3; ++length) {
            ASSERT_EQ(game.Sequence().size(), length);
            const double songAt = app->GetTime().Now();
            // Playback objects from earlier presses can still be alive, so they are noted and left
            // out of the count for this song.
            const std::vector<Ref<SceneObject>> earlier = AllSources();
            std::vector<Ref<SceneObject>> heard;
            // The condition doubles as a recorder: it runs once a frame and collects new playback
            // objects, so one that vanishes before the song ends is still counted.
            ASSERT_TRUE(RunUntil([&] {
                for (const Ref<SceneObject>& s : AllSources())
                    if (std::find(earlier.begin(), earlier.end(), s) == earlier.end() &&
                        std::find(heard.begin(), heard.end(), s) == heard.end())
                        heard.push_back(s);
                return game.isPlaying;
            }));
            const double sung = app->GetTime().Now() - songAt;
            const float expected = SongSeconds(game.Sequence());
            EXPECT_GE(sung, expected - 1e-4) << "song of " << length;
            // The song may run up to two frames over the computed time, and the small extra allows
            // for rounding where floats are summed.
            EXPECT_LE(sung, expected + 2 * FRAME + 1e-4) << "song of " << length;
            // With sound off no playback object is made, yet the time bounds above stay the same,
            // so the timing must come from clip lengths and not from playback.
            EXPECT_EQ(heard.size(), soundOn ? length : 0u) << "one sound a note";

            const std::vector<uint8_t> song = game.Sequence();
            for (size_t i = 0; i < song.size(); ++i) {
                Press(song[i]);
                const double pressedAt = app->GetTime().Now() - FRAME;
                // Sound on must give a playback object for the pressed note and sound off none,
                // hence the comparison with the negated switch.
                EXPECT_EQ(Sources(song[i]).empty(), !soundOn);
                ASSERT_TRUE(RunUntil([&] { return game.LastClickId() == -1; }));
                const double held = app->GetTime().Now() - pressedAt;
                EXPECT_GE(held, NOTE_SECONDS[song[i]] - 1e-4);
                EXPECT_LE(held, NOTE_SECONDS[song[i]] + FRAME + 1e-4);
            }
        }
        EXPECT_EQ(Text(game.screen.debugTextField), SimonsSayMinigame::WIN_TEXT) << "the same game either way";
        game.Uninit();
        RunFor(*app, 1.5);  // the last playback objects linger out
    }
}

TEST_F(BirdSongTest, EscapeLeavesNoPendingStepToAct) {
    // A row brings the game to a moment when some later step is still due. The common part below
    // then leaves the game and checks that the step does not happen.
    struct Case {
        const char* when;
        std::function<void(BirdSongTest&, SimonsSayMinigame&)> reach;
    };
    const Case cases[] = {
        {"waiting for the first song", [](BirdSongTest&, SimonsSayMinigame&) {}},
        {"while the bird sings",
         [](BirdSongTest& t, SimonsSayMinigame&) {
             RunFor(*t.app, DELAY + SimonsSayMinigame::FIRST_NOTE_DELAY + 0.05);
         }},
        {"while a longer song waits to be sung",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             t.RepeatSong(g);
         }},
        {"while a pressed note sounds",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             t.Press(g.Sequence()[0]);
         }},
        {"while the end picture shows",
         [](BirdSongTest& t, SimonsSayMinigame& g) {
             ASSERT_TRUE(t.RunUntil([&] { return g.isPlaying; }));
             t.Press((g.Sequence()[0] + 1) % NOTES);
             // Waits for the lose picture but not for the report, which is the step still due when
             // the game is left.
             ASSERT_TRUE(t.RunUntil([&] { return Text(g.screen.debugTextField) == SimonsSayMinigame::LOSE_TEXT; }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The log is shared by the rows, so an earlier game's messages must be dropped before the
        // checks for present and absent texts below.
        app->GetLog().ClearCaptured();
        SimonsSayMinigame& game = Start({SongRecord(3)});
        const Ref<SimonsSayMinigame> ref(game);
        c.reach(*this, game);
        // Notes already sounding may finish after the game is left. Only playback objects missing
        // from this list count as newly started.
        const std::vector<Ref<SceneObject>> before = AllSources();

        game.Uninit();  // what the player's Escape does
        RunFor(*app, 1);
        EXPECT_FALSE(ref);
        for (const Ref<SceneObject>& s : AllSources())
            EXPECT_NE(std::find(before.begin(), before.end(), s), before.end()) << "a note sounded after Escape";
        // Runs past END_DELAY as well, so that a report still pending from the end picture would
        // have shown up in the counters.
        RunFor(*app, SimonsSayMinigame::END_DELAY + 0.5);
        EXPECT_EQ(wins + losses, 0);
        EXPECT_TRUE(Logged(*app, "Uninit minigame BirdSongMinigame"));
        EXPECT_FALSE(Logged(*app, "Win Animation minigame BirdSongMinigame"));
        // Holds even for the row that reached the lose picture, because this message goes with the
        // report and not with the showing of the picture.
        EXPECT_FALSE(Logged(*app, "Lose Animation minigame BirdSongMinigame"));
    }
}

TEST_F(BirdSongTest, ASongOfOneNoteIsWonByRepeatingIt) {
    SimonsSayMinigame& game = Start({SongRecord(1)});
    ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
    ASSERT_EQ(game.Sequence().size(), 1u);
    EXPECT_EQ(Text(game.screen.debugTextField), DebugLine(0, 1, 1, game.Sequence()[0]));
    Press(game.Sequence()[0]);
    EXPECT_FALSE(game.isPlaying);
    ASSERT_TRUE(RunUntil([&] { return Text(game.screen.debugTextField) == SimonsSayMinigame::WIN_TEXT; }));
    // The cap is checked after the repeat: with a cap of one the game ends instead of adding a
    // second note.
    EXPECT_EQ(game.Sequence().size(), 1u) << "no second song";
    RunFor(*app, SimonsSayMinigame::END_DELAY + FRAME);
    EXPECT_EQ(wins, 1);
}

TEST_F(BirdSongTest, BadTemplateDataIsReportedAndTheGamePlaysOn) {
    // A record of another kind: the default song length.
    SimonsSayMinigame& game = Start({std::make_shared<BaseMinigameDifficulty>()});
    // A default-built record gives the expected length, so the test follows if that default
    // changes.
    EXPECT_EQ(game.Difficulty().maxSequenceLength, BirdMinigameDifficulty{}.maxSequenceLength);
    EXPECT_TRUE(Logged(*app,
                       "Minigame BirdSongMinigame: its difficulty record is not a bird song record; "
                       "playing with the bird song defaults"));
    ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));

    // A press for a button that does not exist.
    for (int id : {-1, NOTES, 127, 1000}) {
        // Called directly, since no pointer press can produce these ids. They include the value
        // that LastClickId uses for no note, the first id past the end, and 1000, which does not
        // fit in a byte.
        game.OnNoteDown(id);
        EXPECT_TRUE(Logged(*app, "Bird song minigame BirdSongMinigame: no note button " + std::to_string(id) +
                                     "; the press is ignored"));
        EXPECT_EQ(game.LastClickId(), -1);
        // Still the player's turn: an unknown id is not judged as a wrong note and does not end
        // the game.
        EXPECT_TRUE(game.isPlaying);
    }
}

TEST_F(BirdSongTest, LayoutKeepsTheBirdInSightAndTheButtonsEasyForSmallFingers) {
    SimonsSayMinigame& game = Start({SongRecord(3)});
    RunFrames(*app, 1);
    const Rect help = app->ScreenRectOf(game.screen.helpGroup->Owner());  // where it shows, before it goes
    game.screen.winAnimation->SetActive(true);
    game.screen.loseAnimation->SetActive(true);
    RunFor(*app, 1);  // the end pictures have popped in
    const Rect screen = app->ScreenRectOf(*FindObjectByPath(*app, "**/Background"));
    // Limits below are in pixels of a 1920 wide design. On a screen 1280 wide px is 2/3, so a
    // limit of 120 means 80 real pixels.
    const float px = screen.w / 1920;  // screen pixels per reference pixel
    // Strict comparisons, so rectangles that only share an edge do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };

    // Starts with the bird and gains the note buttons in the loop, giving the areas that cards,
    // badges and the banner must not cover.
    std::vector<Rect> keepClear{app->ScreenRectOf(game.sranim->Owner())};
    // Far to the left, so the first button passes the gap check. The check relies on note ids
    // running from left to right.
    float lastRight = -1e9f;
    for (int id = 0; id < NOTES; ++id) {
        SCOPED_TRACE("note " + std::to_string(id));
        const Rect r = app->ScreenRectOf(Note(id));
        keepClear.push_back(r);
        // Turns the collider's world radius into screen pixels, taking the view as 10 units high.
        // At 1280 by 720 a unit is 72 pixels, so the 120 pixel limit below needs a radius of about
        // 0.56.
        const float radius = Note(id).GetComponent<CircleCollider>()->radius * screen.h / 10;
        const Vec2 c = r.Center();
        EXPECT_GE(2 * radius / px, 120) << "touch area";
        EXPECT_GE((c.x - radius - lastRight) / px, 24) << "gap to the button before";
        // Screen y grows downwards, so the button's lowest point is its centre plus the radius.
        EXPECT_GE((screen.y + screen.h - (c.y + radius)) / px, 60) << "clear of the bottom edge";
        lastRight = c.x + radius;
    }
    for (const Rect& r : keepClear) EXPECT_FALSE(overlap(help, r)) << "the help card";
    const SceneObject* covers[] = {game.stateBanner.Get(), game.screen.winAnimation->FindChild("Badge"),
                                   game.screen.loseAnimation->FindChild("Badge")};
    for (const SceneObject* o : covers) {
        ASSERT_NE(o, nullptr);
        for (const Rect& r : keepClear) EXPECT_FALSE(overlap(app->ScreenRectOf(*o), r)) << PathOf(*o);
    }
    // The banner stands apart from the corner buttons beside it, as buttons stand apart.
    const Rect banner = app->ScreenRectOf(*game.stateBanner);
    for (const Button* corner : {game.screen.helpButton.Get(), game.screen.homeButton.Get()}) {
        ASSERT_NE(corner, nullptr);
        // The gap is signed, so a corner button to the left of the banner's right edge fails as
        // well as one too close to it.
        EXPECT_GE((app->ScreenRectOf(corner->Owner()).x - (banner.x + banner.w)) / px, 24) << corner->Owner().Name();
    }
    // The win sparkles burst around the bird, not somewhere off screen.
    const SceneObject* sparkles = game.screen.winAnimation->FindChild("Sparkles");
    ASSERT_NE(sparkles, nullptr);
    // The sparkles have a world position, which has to be turned into screen pixels before it can
    // be compared with the background's rectangle.
    const Vec2 at = app->GetGraphics().WorldToScreen().Apply(sparkles->GetTransform().Position().XY());
    EXPECT_TRUE(screen.Contains(at)) << at.x << ", " << at.y;
}

TEST_F(BirdSongTest, OneInstructionAtATimeTheCardGoesBeforeTheFirstNoteThenTheBanner) {
    // A delay shorter than the card takes to go still waits for it.
    for (float delay : {DELAY, MinigameScreen::HELP_HIDE_TIME / 4}) {
        SCOPED_TRACE("delay " + std::to_string(delay));
        SimonsSayMinigame& game = Start({SongRecord(3, {.delay = delay})});
        // A quarter of the delay falls in the wait in both rounds, before the card starts to fade
        // noticeably.
        RunFor(*app, delay / 4);
        EXPECT_GT(game.screen.helpGroup->alpha, 0.9f);
        EXPECT_FALSE(game.stateBanner->ActiveSelf()) << "the card says it while the bird waits";
        // Works as a sign of the first note only if no playback object is left from the round
        // before, which the second run at the end of the loop sees to.
        ASSERT_TRUE(RunUntil([&] { return !AllSources().empty(); })) << "the first note";
        EXPECT_EQ(game.screen.helpGroup->alpha, 0) << "the card is gone before the bird sings";
        EXPECT_TRUE(game.stateBanner->ActiveSelf()) << "the banner takes over when the card goes";
        EXPECT_EQ(game.stateTextField->text, SimonsSayMinigame::LISTEN_TEXT);
        ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
        EXPECT_EQ(game.stateTextField->text, SimonsSayMinigame::REPEAT_TEXT);
        game.Uninit();
        RunFor(*app, 1);
    }
}

TEST_F(BirdSongTest, ThePlayersTurnShowsAsGlowingButtonsAndAPointingBird) {
    // Counts glows that are really visible: one under an inactive parent does not count, nor does
    // an empty reference.
    const auto glowing = [](const SimonsSayMinigame& g) {
        size_t n = 0;
        for (const Ref<SceneObject>& glow : g.noteGlows) n += glow && glow->ActiveInHierarchy();
        return n;
    };
    // Compares the sprite on show with the pointing frames, so the check holds whichever frame the
    // animation is at.
    const auto pointing = [](const SimonsSayMinigame& g) {
        const Sprite shown = g.sranim->sr->sprite;
        return std::find(g.pointSprites.begin(), g.pointSprites.end(), shown) != g.pointSprites.end();
    };
    struct Case {
        const char* press;
        std::function<int(const SimonsSayMinigame&)> id;
    };
    const Case cases[] = {
        {"the song's last note", [](const SimonsSayMinigame& g) { return int{g.Sequence()[0]}; }},
        {"a wrong note", [](const SimonsSayMinigame& g) { return (g.Sequence()[0] + 1) % NOTES; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        SimonsSayMinigame& game = Start({SongRecord(3)});
        ASSERT_EQ(game.noteGlows.size(), size_t{NOTES});
        ASSERT_FALSE(game.pointSprites.empty());
        // Well inside the DELAY of 0.5 s, so the bird has not begun to sing.
        RunFor(*app, 0.2);
        EXPECT_EQ(glowing(game), 0u) << "while the bird waits";
        ASSERT_TRUE(RunUntil([&] { return !AllSources().empty(); }));
        EXPECT_EQ(glowing(game), 0u) << "while the bird sings";
        EXPECT_FALSE(pointing(game));
        ASSERT_TRUE(RunUntil([&] { return game.isPlaying; }));
        // One more frame gives the glows and the bird's pose time to follow isPlaying.
        RunFrames(*app, 1);
        EXPECT_EQ(glowing(game), size_t{NOTES}) << "every button, while presses count";
        EXPECT_TRUE(pointing(game));
        // The first song has one note, so the right press is also the last. Both rows therefore
        // close input at once, one on the way to a longer song and the other to a loss.
        Press(c.id(game));
        EXPECT_EQ(glowing(game), 0u) << "input closed: not the player's turn";
        EXPECT_FALSE(pointing(game));
        game.Uninit();
        RunFor(*app, 1);
    }
}

TEST(BirdSongRecords, ShippedLevelsSingLongerSongsUpToTheCap) {
    auto app = testing_support::MakeTestApp();
    const DifficultyLoad load = ReadDifficultyFile<BirdMinigameDifficulty>(DifficultyFilePath(*app, "bird"));
    ASSERT_TRUE(load.Ok()) << load.errors.front().Text();
    // Starting from 0 makes the first record need a length of at least 1; each later one must be
    // strictly longer than the one before, so equal lengths fail.
    int previous = 0;
    for (const auto& r : load.records) {
        // A cast to a reference throws if a record is of another kind, which fails the test
        // instead of reading a wrong field.
        const int length = dynamic_cast<const BirdMinigameDifficulty&>(*r).maxSequenceLength;
        EXPECT_GT(length, previous) << "every level sings a longer song";
        previous = length;
    }
}

TEST(BirdSongRecords, ASongLengthOfZeroIsRejectedNamingTheField) {
    const DifficultyLoad load = ParseDifficulties<BirdMinigameDifficulty>(
        R"([{"maxSequenceLength": 4}, {"maxSequenceLength": 0}])", "bird.json");
    ASSERT_EQ(load.errors.size(), 1u);
    // Indexes count from 0, so 1 names the second record, the one with length 0.
    EXPECT_EQ(load.errors[0].index, 1u);
    EXPECT_EQ(load.errors[0].field, "maxSequenceLength");
    // One bad record empties the whole result: the first record, with a length of 4, is not
    // returned either.
    EXPECT_TRUE(load.records.empty());
}

}  // namespace
