// What can touch what on the road, and where.
#pragma once

#include "engine/Physics/Collider.h"
#include "framework/Namespace.h"

#include <string_view>

namespace Zendrik::Tunefurs
{
class CatController;

// Something on the road that answers to the cat.
class ITrigger
{
public:
    virtual void OnTriggered(CatController& cat) = 0;

protected:
    ~ITrigger() = default;
};

namespace RoadLayer
{
inline constexpr int CAT = 8;
inline constexpr int NOTE = 9;         // met by the cat and recycled by the end box
inline constexpr int FIXTURE = 10;     // met by the cat alone
inline constexpr int END_CUSHION = 11; // a child whose parent the end box recycles
} // namespace RoadLayer

inline constexpr std::string_view PLAYER_TAG = "Player";

// The cat and the start box reach this far ahead of z = 0, and a road object begins as far beyond its own position:
// they meet exactly as the object passes z = 0, which is its moment in the song.
inline constexpr float CAT_HALF_DEPTH = 0.25f;
inline constexpr float CAT_WIDTH = 0.6f;
inline constexpr float FISH_WIDTH = 1.3f; // wider than a cushion, so that whoever lands on one has its fish too
inline constexpr float GATE_WIDTH = 8;    // of a colourful note, across the road
inline constexpr float FISH_DEPTH = 0.45f;
// Narrower than it looks: a graze is forgiven.
inline constexpr float SPIKE_WIDTH = 0.6f;
inline constexpr float SPIKE_DEPTH = 0.1f;

// No jump clears it, so only the cat's lateral position decides what it meets.
inline constexpr float CONTACT_HEIGHT = 12;

BoxCollider& AddRoadCollider(GameObject& object, int layer, float width, float depth);
} // namespace Zendrik::Tunefurs
