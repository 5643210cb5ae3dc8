// The pad under a note. The cat that lands on it bounces on to the next main note.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Level/LevelDataModel.h"
#include "game/MainGame/Run/Contacts.h"

class ObjectHitFx;

namespace Engine
{
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Zendrik::Tunefurs
{
class NoteFish;
struct ThemesInGameConfig;

class IChangeableTheme
{
public:
    virtual void OnChangeTheme(const ThemesInGameConfig& themeData) = 0;

protected:
    ~IChangeableTheme() = default;
};

class NoteCushion : public Component, public ITrigger, public IChangeableTheme
{
public:
    static constexpr std::string_view JUMP_ANIM = "jump";
    static constexpr std::string_view RAISE_UP_ANIM = "NoteRaiseUp";

    Handle<Animator> anim;
    Handle<GameObject> effectPos;
    Handle<GameObject> viewMain;
    Handle<SpriteRenderer> _noteSpr;
    Handle<SpriteRenderer> _noteMaskSpr;
    Handle<SpriteRenderer> _glowExtra;
    Handle<BoxCollider> _boxCol;
    Handle<GameObject> _orderedTxt;
    Handle<GameObject> _directionMoveTarget; // the arrow that warns of a sideways move

    bool IsTriggered = false;

    // `nextTileData` is the end of a long note.
    virtual void Init(NoteFish* fish, const TileData* nextTileData);
    void OnTriggered(CatController& cat) override;
    void OnChangeTheme(const ThemesInGameConfig& themeData) override;

    void ForcePlayFxHit();
    void Domove(Vec3 pos, float timeMove);
    void ShowNoticeMove(int direction);
    void HideNoticeMove();
    void SetOrderTxt(int /*order*/) {}

    NoteFish* Fish() const;
    GameObject& Trans() const { return Object(); }

protected:
    void OnDisable() override;
    void Update() override;
    virtual void PlayFxHit();

    TypeSpecialShortNote Special() const;
    void RaiseUp();
    void OnDone(const ThemesInGameConfig& themeData);

    Handle<NoteFish> noteFish;
    const TileData* m_tile = nullptr; // of the fish, which the pool may hand to another note first

private:
    void RotatateView();
    void ShowFace(bool isShown);
    void StartSwing();
    bool IsLongNote() const;
    void AttachFxHit();
    void ReturnFxHit();

    bool _isNoteMoveHor = false;
    bool _isStartMoveHor = false;
    Handle<ObjectHitFx> _fxHit;
};
} // namespace Zendrik::Tunefurs
