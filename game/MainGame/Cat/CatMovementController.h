// Moves the cat. The road comes to it, so it only goes sideways under the finger and up and down in its jumps,
// until it falls or runs out after the finish.
#pragma once

#include "engine/Core/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tween.h"
#include "framework/Observer/TunefursEventID.h"
#include "game/MainGame/Cat/CatReach.h"

namespace Engine
{
struct Curve;
}

namespace Zendrik::Tunefurs
{
class CatMovementController final : public Component
{
public:
    static constexpr float FLICK_RATIO = 2; // a drag that speeds up by more than this is a flick

    Handle<GameObject> tranScroll;     // the part of the shown skin that rolls
    Handle<GameObject> m_btnStartGame; // while it is shown, the cat stays where it is
    bool IsRunning = false;            // out of the picture, after the last coin

    void Init();
    // The limits and the drag of the remote values, or others under which the loaded chart can be followed.
    void Steer(const CatSteering& steering);
    GameObject& Trans() const { return Object(); }
    Vec3 PosTrans() const { return Object().Local.Position; }
    Vec3 TargetPosition() const { return m_targetPosition; }

    // Ends the jump and the spin too. Nothing is touched on the way.
    void PlaceAt(Vec3 position);

    // How far a slow drag of one pixel takes the cat.
    float UnitsPerPixel() const;
    // Where a drag of `pixels` in the next step takes the cat, the drag before having gone at `lastVelocity`.
    float PlaceAfterDrag(float pixels, float lastVelocity) const;
    // How the cat answers the finger: by distance or by velocity, how much further a flick takes it under the
    // latter, and how far it goes to either side.
    bool IsNewMove() const { return m_isNewMove; }
    float PlayerSpeedAccelerate() const { return m_playerSpeedAccelerate; }
    CatReach Reach() const { return {m_leftLimit, m_rightLimit}; }
    CatSteering Steering() const { return {Reach(), m_isNewMove, m_playerSpeed, m_playerSpeedAccelerate}; }

    void StartJump(float jumpDuration, float heightMul, float startYOffset);
    void StopJump() { _isJumping = false; }
    bool IsJumping() const { return _isJumping; }
    static const Curve& GetJumpCurve(float jumpDuration);

    void SetDrop();
    void StopDroping() { _isDropping = false; }

    // Whole turns for about `time` seconds, or without end when that is 0. A scroll is a forward roll.
    void DorotateLoop(float time, bool isScroll);

    void ProcessInputActive();
    void ProcessInputControl();
    void StartInputControl();
    void GetMouseDown();
    void InputMouseControl();
    void MovePlayerByCursor() {}
    void GetPosCursorMouse() {}
    void GetPosCursorTouch() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnActivePopUp(PopUpActivity activity) { m_canMove = activity.canClick; }
    void MoveTo(Vec3 position);
    void Drag();
    float DragByDistance(float pixels) const;
    float DragByVelocity(float pixels, float lastVelocity) const;
    static float VelocityOf(float pixels, float unitsPerPixel);
    void Jump();
    void Fall();
    void RunOut();

    bool m_canMove = false;
    bool m_isNewMove = true;
    float m_playerSpeed = 0;
    float m_playerSpeedAccelerate = 0;
    float m_leftLimit = 0;
    float m_rightLimit = 0;
    Vec3 m_targetPosition{0};

    Touch m_touch{};
    Vec2 m_lastTouch{0};
    float m_lastVelocity = 0;
    bool _isTakePosMouse = false; // m_lastTouch belongs to the touch that is down
    bool m_setted = false;

    bool _isJumping = false;
    float _jumpDuration = 0;
    double _jumpStartTime = 0;
    double _targetJumpTime = 0;
    float _jumpHeight = 0;
    float _jumpBaseY = 0;
    const Curve* _jumpCurve = nullptr;

    bool _isDropping = false;
    float m_fallClock = 0;
    Tween m_spin;
};
} // namespace Zendrik::Tunefurs
