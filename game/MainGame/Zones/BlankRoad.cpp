/*
 * Fits a stretch of road to a given length, and lights it up at the first contact. SetUp arms the
 * trigger again, so a zone can be reused.
 */
#include "game/MainGame/Zones/BlankRoad.h"

#include "engine/Particles/ParticleSystem.h"
#include "game/MainGame/Road/RoadMesh.h"

namespace Zendrik::Tunefurs
{
namespace
{
// So many blinks a second for every so many units of length.
constexpr float BLINKS = 2;
constexpr float BLINK_LENGTH = 10;
} // namespace

void RoadZone::SetUp(Vec3 startPosition, float roadHeight)
{
    // A roadHeight of 20 with an offset of 3 leaves 14; a stretch shorter than both offsets gets
    // 0.
    const float length = std::max(roadHeight - 2 * offset, 0.0f);
    _isTriggered = false;
    Object().Local.Position = startPosition + Vec3(0, 0, offset);

    boxCollider->Size.z = length;
    boxCollider->Center.z = length / 2;
    boxCollider->SetEnabled(true);

    fxGroup->Local.Position = {0, 0, length / 2};
    fxGroup->SetActive(false);
    // One index runs through both lists, so lineBlinkFxs needs at least as many entries as
    // lineFxs.
    for (std::size_t i = 0; i < lineFxs.size(); ++i)
    {
        lineFxs[i]->Effect.Length = length;
        lineBlinkFxs[i]->Effect.Box = {0, 0, length};
        // A length of 25 gives a rate of 5.
        lineBlinkFxs[i]->Effect.Rate = static_cast<float>(RoundToInt(length * BLINKS / BLINK_LENGTH));
    }
    if (bridge)
        bridge->Length = length;
}

void RoadZone::OnTriggered(CatController&)
{
    if (std::exchange(_isTriggered, true))
        return;
    boxCollider->SetEnabled(false);
    fxGroup->SetActive(true);
}
} // namespace Zendrik::Tunefurs
