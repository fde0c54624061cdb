/*
 * Defines the shared colours as inline compile-time constants, so any source can include them and
 * use them in constant expressions without a separate definition. Most are opaque-looking hex
 * values named after what they resemble, while the locked tint is written directly as float
 * components.
 */
#pragma once
// The game's colours (see the art guide): one palette for every screen.
#include "platform/core/math.h"

namespace game::palette {

// Six hex digits hold red, green and blue, two digits each: SKY has red 8E, which is 142 of 255 or
// about 0.56.
inline constexpr engine::Color SKY = engine::Color::FromHex(0x8ED1FC);
inline constexpr engine::Color GRASS = engine::Color::FromHex(0x7BC96F);
inline constexpr engine::Color LEAF = engine::Color::FromHex(0x3FA34D);
inline constexpr engine::Color SAND = engine::Color::FromHex(0xF6D186);
inline constexpr engine::Color WOOD = engine::Color::FromHex(0xB5793E);
inline constexpr engine::Color WATER = engine::Color::FromHex(0x4FB3E8);
inline constexpr engine::Color SUN = engine::Color::FromHex(0xFFD23F);
inline constexpr engine::Color CORAL = engine::Color::FromHex(0xFF6B6B);
inline constexpr engine::Color BERRY = engine::Color::FromHex(0xC0457A);
inline constexpr engine::Color LILAC = engine::Color::FromHex(0x9B8DE8);
inline constexpr engine::Color CREAM = engine::Color::FromHex(0xFFF5E1);
inline constexpr engine::Color INK = engine::Color::FromHex(0x2B2D42);
inline constexpr engine::Color WHITE = engine::Color::FromHex(0xFFFFFF);
/// Locked launchers are shown greyed.
inline constexpr engine::Color LOCKED_TINT{0.55f, 0.55f, 0.6f, 1};

}  // namespace game::palette
