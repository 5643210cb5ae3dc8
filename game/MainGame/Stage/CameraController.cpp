/*
 * Moves the camera sideways after its target once a frame, and shakes it on request. Start lets
 * the remote configuration choose between a plain and a smoothed follow; LateUpdate then scales
 * the target's offset to a goal and hands it to the chosen one. The smoothed follow carries its
 * filtered goal and velocities from frame to frame. Without a target the camera stays put.
 */
#include "game/MainGame/Stage/CameraController.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tween.h"
#include "framework/Manager/GameManager.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float TARGET_RANGE = 1.3f; // the target's offset at which the camera has moved by its whole width
constexpr float LEAST_SMOOTH_TIME = 0.0001f;

constexpr float SHAKE_SECONDS = 0.6f;
constexpr float SHAKE_STRENGTH = 0.04f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 10;
} // namespace

void CameraController::Start()
{
    Instance = *this;
    SetupCameraVersion();
}

void CameraController::SetupCameraVersion()
{
    m_useSmoothFollow = GameManager::Instance().RemoteConfigData().VersionCamera != 0;
    _width = m_useSmoothFollow ? m_widthCameraRangeNew : m_widthCameraRange;
    _speed = m_useSmoothFollow ? m_speedMovementNew : m_speedMovement;
}

void CameraController::ShakeCamera()
{
    // Finishing a running shake first keeps the new one from starting at a displaced position.
    CompleteTweens(Object());
    Shake(Object(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS).SetEase(Ease::InOutSine);
}

void CameraController::LateUpdate()
{
    if (!_followTarget)
        return;
    // With a width of 0.7, a target at 0.65 gives 0.35. The goal is not clamped, so it passes the
    // width beyond 1.3.
    const float goal = _followTarget->Local.Position.x * _width / TARGET_RANGE;
    float& x = camTrans->Local.Position.x;
    x = m_useSmoothFollow ? FollowSmoothly(x, goal) : FollowPlainly(x, goal);
}

float CameraController::FollowPlainly(float cameraX, float goal) const
{
    // At speed 4 and 60 frames a second, each frame closes about 7% of the gap. The clamp prevents
    // overshooting in frames longer than a quarter of a second.
    return Lerp(cameraX, goal, Clamp01(Time::Delta() * _speed));
}

// The dead zone and the soft zone around it take the jitter out of a drag.
float CameraController::FollowSmoothly(float cameraX, float goal)
{
    _filteredTargetX =
        SmoothDamp(_filteredTargetX, goal, _targetXVel, std::max(m_targetFilterTime, LEAST_SMOOTH_TIME), Time::Delta());
    const float distance = std::abs(_filteredTargetX - cameraX);
    if (distance <= m_deadZone)
        return cameraX;

    // With the default zones, a distance of 0.13 is halfway into the soft zone, and squaring gives
    // an urgency of 0.25. From 0.23 on it is 1.
    const float intoSoftZone = m_softZone > 0 ? Clamp01((distance - m_deadZone) / m_softZone) : 0;
    const float urgency = intoSoftZone * intoSoftZone;
    return SmoothDamp(cameraX, Lerp(cameraX, _filteredTargetX, urgency), _xVel,
                      Lerp(m_smoothTimeNear, m_smoothTimeFar, urgency), Time::Delta());
}
} // namespace Zendrik::Tunefurs
