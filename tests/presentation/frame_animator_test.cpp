/*
 * Checks when four sprite animators change their picture, by running a test application frame by
 * frame and comparing the sprite in the target Image or SpriteView. Make builds each animator
 * inside a creation batch, with sprites and target in place before the batch ends. After that the
 * number of engine frames run decides the expected picture: at 1/64 s a frame and 0.35 s a sprite,
 * the advances fall on frames 23, 45, 68 and 90.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "presentation/image_animator.h"
#include "presentation/sprite_renderer_animator.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/sprite_renderer_animator3.h"
#include "test_app.h"

using namespace engine;
using namespace game;
using testing_support::MakeTestApp;
using testing_support::RunFrames;

namespace {

// No test hands the animators a time per sprite, so this has to equal their default; if that
// changes, the frame counts below change with it.
constexpr float SPF = 0.35f;
// A power of two, so its multiples are exact. It must match the frame time of an application from
// MakeTestApp without arguments.
constexpr double FRAME = 1.0 / 64;

class FrameAnimatorTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> app = MakeTestApp();

    /// Four distinct frames; `variant` picks another set of four.
    std::vector<Sprite> Frames(const std::string& variant = "", int count = 4) {
        std::vector<Sprite> frames;
        for (int i = 0; i < count; ++i)
            frames.push_back(app->GetGraphics().Sprites().Get("bird/note_" + std::to_string(i) + variant));
        return frames;
    }

    /// The animator set up inside one creation batch, as a template builds it.
    template <class T>
    T& Make(const std::function<void(SceneObject&, T&)>& setUp) {
        // The batch lasts until this function returns, so setUp has filled in sprites and target
        // before it closes. Some tests read the picture right after Make and expect the start step
        // to have run by then.
        World::Batch batch(app->GetWorld());
        SceneObject& o = app->GetWorld().CreateObject("Animated");
        T& animator = o.AddComponent<T>();
        setUp(o, animator);
        return animator;
    }
};

/// One animator of each kind, not random, 4 frames, and how to read the sprite it shows.
struct Kind {
    const char* name;
    bool startsWhenCreated;
    // Builds the animator over the given sprites and returns a reader, which fetches the picture
    // shown at the moment of each call.
    std::function<std::function<Sprite()>(const std::vector<Sprite>&)> make;
};

class FrameAnimatorKinds : public FrameAnimatorTest {
protected:
    // Shared set-up for the animators that draw into a SpriteView. Their sprite fields have
    // different names, so the caller passes assign to fill the right one; a lambda without
    // captures converts to this plain function pointer.
    template <class T>
    std::function<Sprite()> WithView(const std::vector<Sprite>& frames,
                                     void (*assign)(T&, const std::vector<Sprite>&)) {
        SpriteView* view = nullptr;
        Make<T>([&](SceneObject& o, T& a) {
            view = &o.AddComponent<SpriteView>();
            a.startWithRandom = false;
            a.sr = Ref<SpriteView>(view);
            assign(a, frames);
        });
        Ref<SpriteView> ref(view);
        return [ref] { return ref->sprite; };
    }
    std::vector<Kind> Kinds() {
        return {
            {"ImageAnimator", true,
             [this](const std::vector<Sprite>& frames) -> std::function<Sprite()> {
                 Image* image = nullptr;
                 Make<ImageAnimator>([&](SceneObject& o, ImageAnimator& a) {
                     image = &o.AddComponent<Image>();
                     a.startWithRandom = false;
                     a.img = Ref<Image>(image);
                     a.sprites = frames;
                 });
                 Ref<Image> ref(image);
                 return [ref] { return ref->sprite; };
             }},
            {"SpriteRendererAnimator", false,
             [this](const std::vector<Sprite>& frames) {
                 return WithView<SpriteRendererAnimator>(
                     frames, [](SpriteRendererAnimator& a, const std::vector<Sprite>& f) { a.sprites = f; });
             }},
            {"SpriteRendererAnimator2", true,
             [this](const std::vector<Sprite>& frames) {
                 return WithView<SpriteRendererAnimator2>(
                     frames, [](SpriteRendererAnimator2& a, const std::vector<Sprite>& f) { a.sprites0 = f; });
             }},
            {"SpriteRendererAnimator3", true,
             [this](const std::vector<Sprite>& frames) {
                 return WithView<SpriteRendererAnimator3>(
                     frames, [](SpriteRendererAnimator3& a, const std::vector<Sprite>& f) { a.sprites0 = f; });
             }},
        };
    }
};

TEST_F(FrameAnimatorKinds, StartStepRunsWhenCreatedOrBeforeTheFirstFrame) {
    const auto frames = Frames();
    for (const Kind& kind : Kinds()) {
        auto shown = kind.make(frames);
        // Comparing two truth values catches both a picture missing after creation and one shown
        // too early. SpriteRendererAnimator is the kind that waits for the first frame.
        EXPECT_EQ(shown() == frames[0], kind.startsWhenCreated) << kind.name;
        RunFrames(*app, 1);
        EXPECT_EQ(shown(), frames[0]) << kind.name;
    }
}

TEST_F(FrameAnimatorKinds, AdvanceAtEveryMultipleOfTheFrameTimeAndLoop) {
    // Frames 0, 1, 2, 3 from 0, 0.35, 0.70 and 1.05 s, frame 0 again from 1.40 s. The remainder
    // carries over, so the advances do not drift late.
    const auto frames = Frames();
    const auto kinds = Kinds();
    std::vector<std::function<Sprite()>> shown;
    for (const Kind& kind : kinds) shown.push_back(kind.make(frames));
    for (int n = 1; n <= 110; ++n) {
        RunFrames(*app, 1);
        // Frame 22 is at 0.344 s and gives 0, frame 23 at 0.359 s gives 1, and frame 90 at 1.406 s
        // gives 4, which wraps to 0. The loop ends before frame 112, where the time meets a
        // multiple of 0.35 at 1.75 s.
        const int expected = static_cast<int>(std::floor(n * FRAME / static_cast<double>(SPF))) % 4;
        for (size_t k = 0; k < kinds.size(); ++k)
            ASSERT_EQ(shown[k](), frames[static_cast<size_t>(expected)]) << kinds[k].name << " at frame " << n;
    }
}

TEST_F(FrameAnimatorTest, ALongFrameAdvancesOneFramePerEngineFrame) {
    // Assigning without the reset would build the second application while the first still exists.
    app.reset();
    app = MakeTestApp(testing_support::FrameTime(1.0f));
    const auto frames = Frames();
    auto& a = Make<SpriteRendererAnimator2>([&](SceneObject& o, SpriteRendererAnimator2& anim) {
        anim.startWithRandom = false;
        anim.sr = Ref<SpriteView>(o.AddComponent<SpriteView>());
        anim.sprites0 = frames;
    });
    for (int n = 1; n <= 6; ++n) {
        RunFrames(*app, 1);
        EXPECT_EQ(a.CurrSprite(), n % 4) << "frame " << n;
        // Each engine frame adds 1 s and takes off one step of 0.35 s, so the time grows by 0.65 s
        // a frame and reaches 3.9 s after six.
        EXPECT_NEAR(a.Time(), n * (1 - SPF), 1e-4) << "the rest of the long frame is carried";
    }
}

TEST_F(FrameAnimatorTest, ImageAnimatorStopsAfterOnePassAndPlaysAgainWhenSwitchedOn) {
    const auto frames = Frames();
    Image* image = nullptr;
    auto& a = Make<ImageAnimator>([&](SceneObject& o, ImageAnimator& anim) {
        image = &o.AddComponent<Image>();
        anim.startWithRandom = false;
        anim.stopAfterAnim = true;
        anim.img = Ref<Image>(image);
        anim.sprites = frames;
    });
    // Four sprites report 4.5 sprite times, 1.575 s, although the animator switches itself off at
    // the fourth advance, due at 1.40 s.
    EXPECT_FLOAT_EQ(a.GetDuration(), 4.5f * SPF);

    RunFrames(*app, 89);  // the fourth advance is due at 1.40 s, frame 90
    EXPECT_TRUE(a.IsEnabled());
    EXPECT_EQ(image->sprite, frames[3]);
    RunFrames(*app, 1);
    EXPECT_FALSE(a.IsEnabled());
    // After the pass the index is one past the last sprite, so it must not be used to read from
    // sprites.
    EXPECT_EQ(a.CurrSprite(), 4);
    RunFrames(*app, 60);
    EXPECT_EQ(image->sprite, frames[3]) << "the last frame stays shown";

    a.SetEnabled(true);
    EXPECT_EQ(image->sprite, frames[0]);
    RunFrames(*app, 23);
    EXPECT_EQ(image->sprite, frames[1]);
}

TEST_F(FrameAnimatorTest, SwitchedOffAndOnResumesWhereItWas) {
    const auto frames = Frames();
    auto& a = Make<SpriteRendererAnimator2>([&](SceneObject& o, SpriteRendererAnimator2& anim) {
        anim.startWithRandom = false;
        anim.sr = Ref<SpriteView>(o.AddComponent<SpriteView>());
        anim.sprites0 = frames;
    });
    // 30 frames are 0.469 s: one advance and a rest of about 0.119 s, so neither index nor time is
    // zero when the animator is switched off.
    RunFrames(*app, 30);
    const uint8_t frame = a.CurrSprite();
    const float time = a.Time();
    a.SetEnabled(false);
    RunFrames(*app, 100);
    a.SetEnabled(true);
    EXPECT_EQ(a.CurrSprite(), frame);
    EXPECT_EQ(a.Time(), time);
}

TEST_F(FrameAnimatorTest, SequenceSwitchesForcedAtOnceOrAtTheNextAdvance) {
    const auto plain = Frames(), lit = Frames("_lit");
    SpriteView* view2 = nullptr;
    auto& two = Make<SpriteRendererAnimator2>([&](SceneObject& o, SpriteRendererAnimator2& anim) {
        view2 = &o.AddComponent<SpriteView>();
        anim.startWithRandom = false;
        anim.sr = Ref<SpriteView>(view2);
        anim.sprites0 = plain;
        anim.sprites1 = lit;
    });
    SpriteView* view3 = nullptr;
    auto& three = Make<SpriteRendererAnimator3>([&](SceneObject& o, SpriteRendererAnimator3& anim) {
        view3 = &o.AddComponent<SpriteView>();
        anim.startWithRandom = false;
        anim.sr = Ref<SpriteView>(view3);
        anim.sprites0 = plain;
        anim.sprites1 = lit;
        anim.sprites2 = Frames("", 4);
        std::reverse(anim.sprites2.begin(), anim.sprites2.end());
    });
    RunFrames(*app, 45);  // second advance: frame 2
    ASSERT_EQ(two.CurrSprite(), 2);

    two.SetSequenceForce(1);
    EXPECT_EQ(view2->sprite, lit[2]) << "forced: at once, same frame index";
    three.currSequence = 2;
    EXPECT_EQ(view3->sprite, plain[2]) << "written directly: nothing changes until the next advance";

    RunFrames(*app, 23);  // third advance
    EXPECT_EQ(view2->sprite, lit[3]);
    EXPECT_EQ(view3->sprite, plain[0]) << "sprites2 is plain reversed: its frame 3 is plain 0";

    // The next 22 frames reach frame 90 and the fourth advance, where the index wraps to 0.
    // sprites2 would show plain[3] there, sprites0 shows plain[0].
    three.currSequence = 5;  // no such sequence: sprites0
    RunFrames(*app, 22);
    EXPECT_EQ(view3->sprite, plain[0]);
}

TEST_F(FrameAnimatorTest, SwitchToAShorterSequenceWrapsInsteadOfReadingPastIt) {
    const auto plain = Frames(), shortLit = Frames("_lit", 2);
    SpriteView* view = nullptr;
    auto& a = Make<SpriteRendererAnimator2>([&](SceneObject& o, SpriteRendererAnimator2& anim) {
        view = &o.AddComponent<SpriteView>();
        anim.startWithRandom = false;
        anim.sr = Ref<SpriteView>(view);
        anim.sprites0 = plain;
        anim.sprites1 = shortLit;
    });
    RunFrames(*app, 68);  // frame 3
    a.SetSequenceForce(1);
    EXPECT_EQ(view->sprite, plain[3]) << "no frame 3 in the short sequence: the view keeps its picture";
    // Frame 90 brings the next advance, which goes from index 3 to 0, a valid index in the
    // sequence of two.
    RunFrames(*app, 22);
    EXPECT_EQ(view->sprite, shortLit[0]);
}

TEST_F(FrameAnimatorTest, UiImageOnlyAnimatorKeepsTheAuthoredPictureUntilTheFirstAdvance) {
    const auto frames = Frames();
    const Sprite authored = app->GetGraphics().Sprites().Get("bird/background");
    Image* image = nullptr;
    Make<SpriteRendererAnimator>([&](SceneObject& o, SpriteRendererAnimator& anim) {
        image = &o.AddComponent<Image>();
        image->sprite = authored;
        anim.startWithRandom = false;
        // The target is image, and sr is left unset. Here the start step writes no picture, so the
        // first pass goes from the authored sprite straight to frames[1] at frame 23.
        anim.image = Ref<Image>(image);
        anim.sprites = frames;
    });
    RunFrames(*app, 22);
    EXPECT_EQ(image->sprite, authored);
    RunFrames(*app, 1);
    EXPECT_EQ(image->sprite, frames[1]);
}

TEST_F(FrameAnimatorTest, RandomStartsDrawFrameAndPhaseForEachInstance) {
    const auto frames = Frames();
    struct Drawn {
        std::set<int> frames;
        std::set<float> phases;
    };
    // Makes 20 animators with startWithRandom left at its default and checks each before another
    // frame runs: the view must already show the drawn index, and the phase must lie from lo to
    // hi.
    auto drawMany = [&](float lo, float hi) {
        Drawn drawn;
        for (int i = 0; i < 20; ++i) {
            SpriteView* view = nullptr;
            auto& a = Make<SpriteRendererAnimator3>([&](SceneObject& o, SpriteRendererAnimator3& anim) {
                view = &o.AddComponent<SpriteView>();
                anim.sr = Ref<SpriteView>(view);
                anim.sprites0 = frames;
            });
            EXPECT_EQ(view->sprite, frames[a.CurrSprite()]);
            EXPECT_GE(a.Time(), lo);
            EXPECT_LE(a.Time(), hi);
            drawn.frames.insert(a.CurrSprite());
            drawn.phases.insert(a.Time());
        }
        return drawn;
    };
    // The phase range depends on the length of the last engine frame, so one of known length runs
    // first. The upper limit is 0.35 - 0.0156 = 0.334 s, so phase plus one frame stays within a
    // sprite time.
    RunFrames(*app, 1);
    Drawn normal = drawMany(0, SPF - static_cast<float>(FRAME));
    EXPECT_GT(normal.frames.size(), 1u);
    EXPECT_EQ(normal.phases.size(), 20u);

    // A frame longer than one sprite: the phase lies between the negative difference and 0.
    app->RunFrame(1.0f);
    // The lower limit is 0.35 - 1 = -0.65 s; one more frame of 1 s brings that to exactly one
    // sprite time.
    Drawn longFrame = drawMany(SPF - 1, 0);
    EXPECT_GT(longFrame.frames.size(), 1u);
}

}  // namespace
