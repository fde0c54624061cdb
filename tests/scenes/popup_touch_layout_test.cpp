// The main menu's popups at every screen shape: each toggle and button takes a fingertip (120
// reference pixels, the panel's own scale), no control's touch area reaches into another's, and
// all stay on the screen and clear of the strip at its bottom where small hands rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/menu_manager.h"
#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_setup.h"
#include "scenes/grown_ups_popup.h"
#include "scenes/main_menu_scene.h"
#include "scenes/popup_rows.h"
#include "test_app.h"

using namespace game;

namespace {

constexpr float MIN_FINGER = 120;  // reference pixels
constexpr float BOTTOM_CLEAR = 60;

struct Popup {
    const char* menu;  // for MenuManager::Show
    const char* root;
    std::vector<std::string> fingerControls;  // toggles and buttons: a fingertip each
    // Sliders, lists and buttons shown only at times (the window's size where it can be picked, a
    // child to add or remove): only apart from the rest, where shown.
    std::vector<std::string> otherControls;
};

const Popup POPUPS[] = {
    {"SettingsMenu",
     "Canvas/SettingsMenu",
     {"BackButton", "SoundOn", "SoundOff", "FullscreenOn", "FullscreenOff", "CalmOn", "CalmOff"},
     {"MasterVolume", "MusicVolume", "SoundVolume", "Resolution", "Language", "GrownUpsButton"}},
    {GROWN_UPS_MENU_NAME,
     "Canvas/GrownUps",
     {"BackButton", "LockOn", "LockOff", "LevelDown", "LevelUp", "ResetProgress"},
     {"Graphics", "TimeLimit", "AddChild", "RemoveChild", "OneSwitch"}},
};

// Rows that only touch may share a fraction of a pixel once scaled.
constexpr float TOUCHING = 0.5f;

bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.w <= b.x + TOUCHING || b.x + b.w <= a.x + TOUCHING || a.y + a.h <= b.y + TOUCHING ||
           b.y + b.h <= a.y + TOUCHING;
}

TEST(PopupTouchLayout, TogglesAndButtonsTakeAFingertipAndNoControlReachesAnotherAtEverySize) {
    const struct { int width, height; } sizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {1080, 1920}};
    for (const auto& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (const Popup& popup : POPUPS) {
            auto app = testing_support::MakeTestApp(testing_support::WindowSize(size.width, size.height));
            RegisterGame(*app);
            app->Start();
            app->Scenes().LoadImmediately(app->Scenes().IndexOf(MAIN_MENU_SCENE_NAME));
            testing_support::RunFrames(*app, 2);
            engine::SceneObject* canvas = engine::FindObjectByPath(*app, "Canvas");
            ASSERT_NE(canvas, nullptr);
            canvas->GetComponent<MenuManager>()->Show(popup.menu);
            testing_support::RunFrames(*app, 30);  // slid fully open
            engine::SceneObject* panel = engine::FindObjectByPath(*app, std::string(popup.root) + "/Panel");
            ASSERT_NE(panel, nullptr) << popup.root << " at " << at;
            const float scale = app->ScreenRectOf(*panel).w / rows::PANEL_SIZE.x;  // screen pixels per reference one

            std::vector<std::string> names = popup.fingerControls;
            names.insert(names.end(), popup.otherControls.begin(), popup.otherControls.end());
            std::vector<std::string> found;
            std::vector<engine::Rect> rects;
            for (const std::string& name : names) {
                const std::string where = name + " of " + popup.root + " at " + at;
                engine::SceneObject* o = engine::FindObjectByPath(*app, std::string(popup.root) + "/**/" + name);
                const bool finger = std::find(popup.fingerControls.begin(), popup.fingerControls.end(), name) !=
                                    popup.fingerControls.end();
                if (!o && !finger) continue;
                ASSERT_NE(o, nullptr) << where;
                const engine::Rect r = app->ScreenRectOf(*o);
                found.push_back(name);
                rects.push_back(r);
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= size.width) << where << " off the screen";
                EXPECT_LE(r.y + r.h, static_cast<float>(size.height) - BOTTOM_CLEAR * scale + 0.5f) << where;
                if (finger) {
                    EXPECT_GE(std::min(r.w, r.h) / scale, MIN_FINGER - 0.5f) << where;
                }
            }
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_TRUE(Apart(rects[i], rects[j])) << found[i] << " reaches into " << found[j] << " at " << at;
        }
    }
}

}  // namespace
