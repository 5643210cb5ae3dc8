// The pad that is put under the cat when a rewind leaves it over a gap.
#pragma once

#include "game/MainGame/Cushions/NoteCushion.h"

namespace Zendrik::Tunefurs
{
class CushionRevive final : public NoteCushion
{
public:
    Handle<GameObject> view;

    // `startTime` is the time of the song that the pad stands for.
    void Setup(Vec3 position, float startTime);
    void OnTriggered(CatController& cat) override;

private:
    float _startTime = 0;
};
} // namespace Zendrik::Tunefurs
