// The two pads of a long note: a strip that the cat rides, spinning, and the cushion that bounces it off the end.
#pragma once

#include "game/MainGame/Cushions/NoteCushion.h"

namespace Engine
{
class ParticleSystem;
}

namespace Zendrik::Tunefurs
{
class NoteCushionSlide final : public NoteCushion
{
public:
    static constexpr float SMOOTH_SPEED = 0.65f;
    static constexpr float VIEW_POS_Y = 0;
    static constexpr float VIEW_REVIVE_POS_Y = 0;
    static constexpr float STRIP_WIDTH = 1.683f;
    static constexpr float STRIP_LEAD = 0.5f; // it begins this far before its note

    Handle<GameObject> view; // turned toward the end of the note
    Handle<SpriteRenderer> _longNote;
    Handle<SpriteRenderer> _maskLongNote; // fills the strip behind the cat
    Handle<GameObject> _posTriggerEnd;
    Handle<BoxCollider> _mainBox;
    Handle<ParticleSystem> _fxTrailL;
    Handle<ParticleSystem> _fxTrailR;
    Handle<ParticleSystem> _fxHitLongNote;

    void Init(NoteFish* fish, const TileData* nextTileData) override;
    void OnTriggered(CatController& cat) override;
    void RemoveFollowing();
    void SetViewRevive();
    void Test() {}

    bool IsFollowing() const { return static_cast<bool>(_following); }
    const TileData& Tile() const { return *m_tile; }

private:
    void OnDisable() override;
    void LateUpdate() override;

    void AimAtEnd();
    void ShowProgress(float distance);

    Handle<GameObject> _following;
    Vec3 m_end{0}; // in the container
    float _sizeRoad = 0;
    float _durationMoveEnd = 0;
    bool _isPlayFx = false;
};

class NoteCushionSlideEnd final : public NoteCushion
{
public:
    void OnTriggered(CatController& cat) override;
};
} // namespace Zendrik::Tunefurs
