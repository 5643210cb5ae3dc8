// Tells the animator of one skin's model what the cat is doing, and fits the clips to the time that they may take.
#pragma once

#include "engine/Scene/GameObject.h"
#include "game/MainGame/Cat/CatAnimDataList.h"

namespace Engine
{
class Animator;
}

namespace Zendrik::Tunefurs
{
class CatController;
struct CatMovementConfig;

class CatAnimation final : public Component
{
public:
    CatAnimation(Animator& animator, GameObject& wingsAttach, GameObject& scroll);

    GameObject& WingsAttachPoint() const { return *wingsAttachPoint; }
    GameObject& ScrollTransform() const { return *_scrollTransform; }

    void Init(CatController& catController);
    void SetAnim(const CatAnimData& animData, float speed);

    void PlayIdleState();
    void PlayRunState();
    void PlayJumpState(float tileDuration);
    void PlayScrollState() { SetAnim(data.JumpIdle2, 1); }
    void PlayEatLongState(float tileDuration);
    void PlayLoseState();
    void PlayAnimFly() { SetAnim(data.Fly, 1); }
    void PlayAnimShop() { SetAnim(data.ShopState, 1); }
    const CatAnimData& GetFallingAnim(float /*duration*/) const { return data.JumpIdle3; }

private:
    void Update() override;

    void UpdateIdle();
    void SetAnimRun();
    Task ShortJump(float duration);
    Task LongJump(float duration);
    Task EatLong(float duration);

    const CatAnimDataList& data;
    const CatMovementConfig& movementConfig;
    Handle<Animator> anim;
    Handle<GameObject> wingsAttachPoint;
    Handle<GameObject> _scrollTransform;
    const CatAnimData* currentData = nullptr;
    Handle<CatController> controller;
    bool isIdling = false;
    bool isSpecialIdleState = false;
    double nextTimeToChangeIdleState = 0;
};

// The hooks of a cat that is animated by its movement alone. They do nothing.
class CatInGameAnim final : public Component
{
public:
    Handle<Animator> anim;

    void Run() {}
    void JumpUp() {}
    void Falling() {}
    void JumpDown() {}
};
} // namespace Zendrik::Tunefurs
