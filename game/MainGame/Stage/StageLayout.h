// The measures and the drawing order that the pieces of the stage agree on.
#pragma once

namespace Zendrik::Tunefurs
{
inline constexpr float ROAD_WIDTH = 5.8f;
inline constexpr float FLOOR_Y = -0.5f; // the road's top is at 0
inline constexpr float HORIZON_Z = 130; // where the floor ends and the sky begins

// Sorting orders, from back to front. All of them lie under the things on the road.
namespace StageOrder
{
inline constexpr int SKY = -100;
inline constexpr int SCENERY = -95;
inline constexpr int FLOOR = -90;
inline constexpr int ROAD_SHADOW = -85;
inline constexpr int ROADSIDE = -80;
inline constexpr int ROAD_END = -75;
inline constexpr int ROAD = -70;
inline constexpr int ROAD_WAVE = -60;
} // namespace StageOrder
} // namespace Zendrik::Tunefurs
