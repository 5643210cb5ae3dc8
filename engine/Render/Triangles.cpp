/*
 * Packs vertices for upload, with tints premultiplied so that one blend equation can serve both
 * alpha and additive surfaces.
 */
#include "engine/Render/Triangles.h"

namespace Engine
{
std::array<std::uint8_t, 4> ToBytes(Color color)
{
    const auto byte = [](float value) {
        // Rounds to the nearest byte, so 0.5 gives 128; negative values and NaN give 0.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

PackedVertex Pack(const Vertex& vertex, Blend blend, bool isSwitchedOn)
{
    const float alpha = blend == Blend::Opaque ? 1 : Clamp01(vertex.Tint.a);
    // White at alpha 0.5 packs as 128 in all four bytes, or with a last byte of 0 when additive.
    const Color tint = (vertex.Tint * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha);
    return {vertex.Position, vertex.Uv, ToBytes(tint), isSwitchedOn ? 1.0f : 0.0f};
}
} // namespace Engine
