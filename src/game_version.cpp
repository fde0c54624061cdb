// Anchors the game library so it links before any game folder has sources.
namespace game {
const char* BuildName() { return "Zoo Rescue " ZR_VERSION; }
}  // namespace game
