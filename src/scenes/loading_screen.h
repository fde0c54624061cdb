#pragma once
// The loading screen: the canvas "LoadingScreen", drawn above everything else, with the bar
// "LoadingBar" and the tip "Tip", run by a LoadingBar. It persists across scene loads; build it in
// the scene the game starts in. A copy built again (that scene loaded once more) is destroyed, so
// there is only ever one.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

inline constexpr const char* LOADING_SCREEN_NAME = "LoadingScreen";

/// Builds the loading screen, hidden, and makes it persistent; returns its root object. Needs the
/// GameManager and SceneLoader services.
engine::SceneObject& BuildLoadingScreen(engine::World& world);

}  // namespace game
