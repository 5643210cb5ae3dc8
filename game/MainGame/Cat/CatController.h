// The cat of the play scene: it hands its contacts to what it has touched, judges fish and decides where to jump.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Run/Contacts.h"

namespace Zendrik::Tunefurs
{
class CatAnimation;
class CatAutoTrigger;
class CatMovementController;
class CatSkinController;
class NoteCushionSlide;
class NoteFish;
class PoolContainer;
class TF_GamePlay;

class CatController final : public Component
{
public:
    Handle<TF_GamePlay> gamePlay;
    Handle<PoolContainer> poolContainer;
    Handle<CatMovementController> mover;
    Handle<CatSkinController> skin;
    Handle<CatAutoTrigger> autoTrigger;
    Handle<BoxCollider> mainCollider;
    Handle<RigidBody> rb;
    Handle<GameObject> wings;
    float radius = 0;
    LayerMask noteMask = 0;

    CatAnimation& Anim() const;
    void SetAnim(CatAnimation& animation);
    GameObject& Trans() const { return Object(); }
    bool IsOnGround() const { return m_isOnGround; }
    bool IsJumping() const;
    float SecondsUntil(const GameObject& roadObject) const;

    // The slide that the cat is riding, if any.
    NoteCushionSlide* Slider() const;
    void OnAttachSlider(NoteCushionSlide& slide);
    void ReleaseCushionSlide();

    void OnAutoTrigger(BoxCollider& other);
    void OnTriggerFish(NoteFish& noteFish);
    void OnTriggerJump(NoteFish& note);
    void OnTriggerJumpCustom(float startTime);
    void ForceJump(float duration);

    void OnFinishMusic();
    void SetDropping();
    void ActivePhysic(bool isActive);
    void ActiveWings(bool isActive);
    void PrepareToContinue();
    void StartResuming();

    void CreateJumpFx(Vec3 /*position*/) {}
    void Scroll();
    bool IsOverlapNoteCollider() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(const Contact& contact) override;

    void OnStartMusic();
    void SetAutoPlay(bool isOn);
    void Vibrate(const NoteFish& noteFish, bool isPerfect);
    void JumpToFinish();
    void Leap(float duration, float heightMul, float startYOffset);
    void JumpTo(const NoteFish& next, float duration, float heightMul, float startYOffset);
    Task CheckFly();

    Handle<CatAnimation> anim;
    Handle<NoteCushionSlide> follower;
    bool m_isOnGround = true;
    double m_nextTimeVibrate = 0;
};

// The wide collider that takes every note for the cat in automatic play.
class CatAutoTrigger final : public Component
{
public:
    Handle<CatController> catController;

private:
    void Update() override;
    void OnTriggerEnter(const Contact& contact) override;
};

// The whole cat, at the origin. Its referee, its spawner and its start button are for the scene to set.
CatController& AddCat(GameObject& parent);
} // namespace Zendrik::Tunefurs
