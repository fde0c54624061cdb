#include "minigames/bird/bird_template.h"

#include <string>
#include <utility>
#include <vector>

#include "flow/minigame_screen.h"
#include "minigames/bird/bird_minigame_difficulty.h"
#include "minigames/bird/bird_row.h"
#include "minigames/bird/bird_simons_say_minigame.h"
#include "minigames/bird/bird_sounds.h"
#include "platform/app/application.h"
#include "platform/core/bind_ref.h"
#include "platform/core/scene_object.h"
#include "platform/input/pointer_events.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/focusable.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "presentation/effects.h"
#include "presentation/image_animator.h"
#include "presentation/palette.h"
#include "presentation/sprite_kit.h"
#include "presentation/sprite_renderer_animator2.h"
#include "presentation/ui_kit.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Viewport;

// The world, laid out on the background picture.
constexpr Vec3 BIRD_FEET = ArtToWorld(960, 447);  // top of the branch under the bird
constexpr float BIRD_CENTRE_ABOVE_FEET = (447 - 349) / Viewport::PIXELS_PER_UNIT;
constexpr float BIRD_SIZE = 256 / Viewport::PIXELS_PER_UNIT;
constexpr float BIRD_FRAME_SECONDS = 0.3f;
// Big buttons for small fingers: 240 px pictures with a 216 px round touch area, 74 px apart,
// well clear of the bottom edge where hands rest.
constexpr float NOTE_ROW_Y = 800;
constexpr float NOTE_SPACING = 290;
constexpr float NOTE_SIZE = 240 / Viewport::PIXELS_PER_UNIT;
constexpr float NOTE_TOUCH_RADIUS = 108 / Viewport::PIXELS_PER_UNIT;
// The glow behind each button while the player may press: a slow breath, a little wider.
constexpr float NOTE_GLOW_SIZE = 330 / Viewport::PIXELS_PER_UNIT;
constexpr float NOTE_GLOW_SECONDS = 1.0f;
constexpr float NOTE_GLOW_SWELL = 1.08f;
constexpr float NOTE_GLOW_DIM = 0.55f;
constexpr int NOTE_SPARKLES = 18;
constexpr float NOTE_SPARKLE_RADIUS = 0.6f;
constexpr engine::ValueRange NOTE_SPARKLE_SPEED{3, 5.5f};
constexpr float NOTE_SPARKLE_SIZE = 0.55f;
constexpr Vec2 NOTE_SPARKLE_GRAVITY{0, -4};
constexpr int BIRD_ORDER = 10;
constexpr int NOTE_ORDER = 20;
// The canvas (reference pixels from the bottom-left corner). The help card sits over the tree,
// clear of the bird and the buttons it teaches about.
constexpr Vec2 HELP_CENTRE{400, 670};
constexpr float HELP_SCALE = 0.9f;
// A little left of the middle, so it stands clear of the help and home buttons on its right.
constexpr Vec2 BANNER_CENTRE{925, 988};
constexpr Vec2 BANNER_SIZE{1200, 150};
constexpr float BANNER_ICON_SIZE = 124;  // inside the banner's rounded end
constexpr float BANNER_ICON_INSET = 90;
constexpr float BANNER_ICON_FRAME_SECONDS = 0.4f;
constexpr Vec2 BANNER_TEXT_OFFSET{55, 0};
constexpr Vec2 BANNER_TEXT_SIZE{1000, 120};
constexpr float BANNER_FONT_SIZE = 58;
// The bird stays on its branch at the end, showing its own pose; the badge stands beside it.
constexpr Vec2 BIRD_ON_SCREEN{960, 1080 - 349};

SpriteRendererAnimator2& BuildBird(SceneObject& root, SimonsSayMinigame& game) {
    engine::Application& app = root.App();
    // The bird's object stands at its feet, so its bob squashes it onto the branch.
    SceneObject& bird = root.CreateChild("Bird");
    bird.GetTransform().SetLocalPosition(BIRD_FEET);
    SceneObject& body = bird.CreateChild("Sprite");
    body.GetTransform().SetLocalPosition({0, BIRD_CENTRE_ABOVE_FEET, 0});
    auto& view = body.AddComponent<engine::SpriteView>();
    view.size = {BIRD_SIZE, BIRD_SIZE};
    view.sortingOrder = BIRD_ORDER;

    auto& animator = body.AddComponent<SpriteRendererAnimator2>();
    animator.sr = Ref<engine::SpriteView>(view);
    animator.secondsForOneSprite = BIRD_FRAME_SECONDS;
    animator.sprites0 = Frames(app, "bird/bird_0");
    animator.sprites1 = SwitchableFrames(app, Frames(app, "bird/bird_1"), animator.sprites0, root.Name(), "sprites1");
    game.loseSprites =
        SwitchableFrames(app, Frames(app, "bird/bird_sleepy_0"), animator.sprites0, root.Name(), "loseSprites");
    game.pointSprites =
        SwitchableFrames(app, Frames(app, "bird/bird_point_0"), animator.sprites0, root.Name(), "pointSprites");
    view.sprite = animator.sprites0.front();
    game.birdBody = Ref<SceneObject>(bird);
    return animator;
}

/// Keys 1 to 5 sing the notes from the left.
engine::Key NoteKey(int note) {
    static constexpr engine::Key KEYS[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                           engine::Key::Digit4, engine::Key::Digit5};
    static_assert(std::size(KEYS) == BIRD_NOTE_COUNT, "one key per note");
    return KEYS[note];
}

void BuildNotes(SceneObject& root, SimonsSayMinigame& game) {
    engine::Application& app = root.App();
    SceneObject& notes = root.CreateChild("Notes");
    const Ref<SimonsSayMinigame> gameRef(game);
    for (int i = 0; i < BIRD_NOTE_COUNT; ++i) {
        const std::string index = std::to_string(i);
        const float x = Viewport::REFERENCE_WIDTH / 2 + NOTE_SPACING * static_cast<float>(i - BIRD_NOTE_COUNT / 2);
        const Vec3 position = ArtToWorld(x, NOTE_ROW_Y);

        SceneObject& note = notes.CreateChild("Note" + index);
        note.GetTransform().SetLocalPosition(position);
        engine::SpriteView& view =
            AddView(note, Sprites(app).Get("bird/note_" + index), {NOTE_SIZE, NOTE_SIZE}, NOTE_ORDER);
        SceneObject& glow = note.CreateChild("Glow");
        AddView(glow, Sprites(app).Get("bird/note_glow"), {NOTE_GLOW_SIZE, NOTE_GLOW_SIZE}, NOTE_ORDER - 1);
        AddPulse(glow, NOTE_GLOW_SECONDS, NOTE_GLOW_SWELL, NOTE_GLOW_DIM);
        game.noteGlows.emplace_back(glow);
        note.AddComponent<engine::CircleCollider>().radius = NOTE_TOUCH_RADIUS;
        note.AddComponent<engine::PointerEvents>().onDown = engine::BindRef(gameRef, &SimonsSayMinigame::OnNoteDown, i);
        note.AddComponent<engine::Focusable>();
        note.AddComponent<engine::KeyShortcut>().key = NoteKey(i);

        game.sr.emplace_back(view);
        game.hightlightSprites.push_back(Sprites(app).Get("bird/note_" + index + "_lit"));
        game.sounds.push_back(app.Clips().Get("BirdNote" + index));
        // Golden, whatever the button's colour: a right press is a little win. They burst from the
        // button's rim, so they show around it rather than on it.
        engine::ParticleEmitter& sparkles = AddSparkles(notes, "Sparkles" + index, position, palette::WHITE);
        sparkles.burst = NOTE_SPARKLES;
        sparkles.radius = NOTE_SPARKLE_RADIUS;
        sparkles.speed = NOTE_SPARKLE_SPEED;
        sparkles.startSize = NOTE_SPARKLE_SIZE;
        sparkles.gravity = NOTE_SPARKLE_GRAVITY;
        game.noteSparkles.emplace_back(&sparkles);
    }
}

void BuildBanner(SceneObject& canvas, SimonsSayMinigame& game) {
    engine::Application& app = canvas.App();
    SceneObject& banner = ui::At(canvas, "State", BANNER_CENTRE, BANNER_SIZE);
    ui::AddImage(banner, Sprites(app).Get("bird/state_banner")).raycastTarget = false;
    SceneObject& icon =
        ui::Element(banner, "Icon", {0, 0.5f}, {BANNER_ICON_INSET, 0}, {BANNER_ICON_SIZE, BANNER_ICON_SIZE});
    game.listenIcon = Frames(app, "minigame/gesture_listen_0");
    game.repeatIcon = Frames(app, "minigame/gesture_tap_0");
    engine::Image& iconImage = ui::AddImage(icon, game.listenIcon.front());
    iconImage.raycastTarget = false;
    auto& iconAnimator = icon.AddComponent<ImageAnimator>();
    iconAnimator.img = Ref<engine::Image>(iconImage);
    iconAnimator.sprites = game.listenIcon;
    iconAnimator.startWithRandom = false;
    iconAnimator.secondsForOneSprite = BANNER_ICON_FRAME_SECONDS;
    SceneObject& text = ui::Element(banner, "Text", {0.5f, 0.5f}, BANNER_TEXT_OFFSET, BANNER_TEXT_SIZE);
    // Shows the listening phase from the start, so the wait before the first song says what comes.
    engine::Text& field = ui::AddText(text, SimonsSayMinigame::LISTEN_TEXT, BANNER_FONT_SIZE, palette::INK);

    game.stateBanner = Ref<SceneObject>(banner);
    game.stateIcon = Ref<ImageAnimator>(iconAnimator);
    game.stateTextField = Ref<engine::Text>(field);
}

}  // namespace

BaseBaseMinigame& BuildBirdSongMinigame(SceneObject& root) {
    auto& game = root.AddComponent<SimonsSayMinigame>();

    AddBackground(root, "bird/background");

    game.sranim = Ref<SpriteRendererAnimator2>(BuildBird(root, game));
    BuildNotes(root, game);

    game.screen = BuildMinigameScreen(root, BirdHelpCard(), false,
                                      EndAnimal{.win = "",
                                                .lose = "",
                                                .at = BIRD_ON_SCREEN,
                                                .size = BIRD_SIZE * Viewport::PIXELS_PER_UNIT,
                                                .badgeAbove = false,
                                                .winJingle = "WinJingle"});
    game.screen.PlaceHelp(HELP_CENTRE, HELP_SCALE);
    BuildBanner(*game.screen.canvas, game);
    return game;
}

}  // namespace game
