// What the road's objects have in common: their colours, and the order in which flat things lie on one another.
#pragma once

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
namespace RoadPaint
{
inline constexpr Color INK = Color::Hex(0x3B2748);
inline constexpr Color CREAM = Color::Hex(0xFFF6E6);
inline constexpr Color SUN = Color::Hex(0xFFC531);
inline constexpr Color LEMON = Color::Hex(0xFFE98A);
inline constexpr Color TANGERINE = Color::Hex(0xFF9440);
inline constexpr Color CORAL = Color::Hex(0xFF5F6D);
inline constexpr Color PINK = Color::Hex(0xFF7EB3);
inline constexpr Color GRAPE = Color::Hex(0x9B72F2);
inline constexpr Color SKY = Color::Hex(0x4DBBFA);
inline constexpr Color MINT = Color::Hex(0x4FD46B);

inline std::vector<Color> Rainbow()
{
    return {CORAL, TANGERINE, SUN, MINT, SKY, GRAPE};
}
} // namespace RoadPaint

// From the road upward.
enum class Decal
{
    Marking = -20,
    Glow,
    Mask,
    Strip,
    StripFill,
    Face,
    Shadow,
    Sign
};

// A picture that lies flat, on a new child of `parent`.
inline SpriteRenderer& AddDecal(GameObject& parent, Decal layer, Vec2 size, std::string_view picture = {},
                                Vec3 position = {0, 0.02f, 0})
{
    auto& sprite = parent.AddChild("Decal", position)
                       .Add<SpriteRenderer>(picture.empty() ? nullptr : LoadSprite(picture), size, Facing::Flat);
    sprite.SortingOrder = static_cast<int>(layer);
    return sprite;
}
} // namespace Zendrik::Tunefurs
