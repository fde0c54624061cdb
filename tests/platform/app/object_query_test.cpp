#include <gtest/gtest.h>

#include "platform/app/object_query.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_group.h"
#include "test_app.h"

using namespace engine;

namespace {

TEST(ObjectQuery, PathsWithWildcardsFindTheFirstActiveMatch) {
    auto app = testing_support::MakeTestApp();
    World& world = app->GetWorld();
    SceneObject& canvas = world.CreateObject("Canvas");
    SceneObject& hidden = canvas.CreateChild("Menu");
    hidden.CreateChild("PlayButton");
    hidden.SetActive(false);
    SceneObject& menu = canvas.CreateChild("Menu");
    SceneObject& play = menu.CreateChild("PlayButton");
    SceneObject& deep = menu.CreateChild("Row").CreateChild("Launcher");

    struct Case {
        const char* pattern;
        SceneObject* expected;
    } cases[] = {{"Canvas/Menu/PlayButton", &play},
                 {"Canvas/*/PlayButton", &play},
                 {"**/PlayButton", &play},
                 {"Canvas/**/Launcher", &deep},
                 {"**/Row/**/Launcher", &deep},
                 {"Canvas/Launcher", nullptr},
                 {"Nothing", nullptr},
                 {"Canvas", &canvas}};
    for (const auto& c : cases) EXPECT_EQ(FindObjectByPath(*app, c.pattern), c.expected) << c.pattern;

    // A pattern full of "**" is matched in one pass, not by trying every split of the names.
    std::string stars;
    for (int i = 0; i < 60; ++i) stars += "**/";
    EXPECT_EQ(FindObjectByPath(*app, stars + "Launcher"), &deep);
    EXPECT_EQ(FindObjectByPath(*app, stars + "Nothing"), nullptr);
}

class Label : public Component {
public:
    std::optional<std::string> InspectText() const override { return std::string("two\nlines \"quoted\""); }
};

TEST(ObjectQuery, TreeListsPathTypesStateAndText) {
    auto app = testing_support::MakeTestApp();
    SceneObject& root = app->GetWorld().CreateObject("Root");
    SceneObject& child = root.CreateChild("Hint");
    child.AddComponent<Label>();
    child.SetActive(false);
    // A faded-out menu is still active: the tree says it cannot be seen or used.
    SceneObject& menu = root.CreateChild("Menu");
    UiGroup& group = menu.AddComponent<UiGroup>();
    group.alpha = 0;
    group.interactable = false;
    menu.CreateChild("Button");
    SceneObject& fading = root.CreateChild("Fading");
    fading.AddComponent<UiGroup>().interactable = false;
    const std::string tree = DescribeTree(*app);
    // A world object without a picture shows as a point where the camera sees its position: the
    // origin is the middle of the 1280 x 720 screen.
    EXPECT_NE(tree.find("Root [640 360 0 0]\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Root/Hint [640 360 0 0] Label (inactive) \"two\\nlines \\\"quoted\\\"\"\n"), std::string::npos)
        << tree;
    EXPECT_NE(tree.find("Root/Menu [640 360 0 0] UiGroup (hidden) (not interactable)\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Root/Menu/Button [640 360 0 0] (hidden) (not interactable)\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Root/Fading [640 360 0 0] UiGroup (not interactable)\n"), std::string::npos) << tree;
}

}  // namespace
