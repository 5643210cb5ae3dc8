// A note of the song, as a fish on the road.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Level/LevelDataModel.h"
#include "game/MainGame/Run/Contacts.h"

namespace Engine
{
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class PoolContainer;

class BaseNote : public Component
{
public:
    float radius = 0;

    GameObject& Trans() const { return Object(); }
    float Radius() const { return radius; }
    void SetParent(GameObject& parent) { Trans().SetParent(parent); }
    bool IsTrigger(const GameObject& other, float otherRadius) const;

protected:
    BaseNote() = default;
};

class NoteFish : public BaseNote, public ITrigger
{
public:
    static constexpr std::string_view APPEAR_ANIM = "NoteScale";

    Handle<GameObject> objView;
    Handle<Animator> anim;        // may be absent
    Handle<ParticleSystem> eatFx; // may be absent

    bool IsFinish = false;   // taken, or counted as passed
    bool IsMissed = false;   // it has gone by, and has cost what that costs
    bool IsFistNote = false; // it starts the music at the start box

    virtual void Init(PoolContainer& container, TileData& tile, bool isFirstNote, bool isLast);
    void OnTriggered(CatController& cat) override;

    TileData& Tile() const { return *tileData; }
    bool IsEaten() const { return m_isEaten; }
    bool IsLastNote() const { return isLastNote; }
    bool IsNoteColorFull() const { return _isNoteColorFull; }

    void SetStartAnim();
    void ActiveAnim(bool isActive);
    void SetView(bool isShown) { objView->SetActive(isShown); }
    void DisplayView(bool isShown) { SetView(isShown); }

protected:
    bool _isNoteColorFull = false;

private:
    Handle<PoolContainer> poolContainer;
    TileData* tileData = nullptr;
    bool isLastNote = false;
    bool m_isEaten = false;
};
} // namespace Zendrik::Tunefurs
