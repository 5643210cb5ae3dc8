#include "game/MainGame/Cat/CatMovementController.h"

#include "engine/Core/Assert.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cat/CatMovementConfig.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

#include <cmath>

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float DRAG_GAIN = 2.68f;
constexpr float DRAG_FOLLOW = 0.5f; // of the way to where the finger points, in each step
constexpr float FALL_SPEED_FACTOR = 1.3f;
constexpr float RUN_OUT_SLOWDOWN = 1.3f;
constexpr float RUN_OUT_CENTRING = 0.1f;
constexpr float LONGEST_TURN = 0.5f; // seconds

float ViewUnitsPerPixel()
{
    return CatMovementConfig::Instance().DragViewWidth / Use<Screen>().Size().x;
}
} // namespace

void CatMovementController::OnEnable()
{
    RegisterListener(*this, TunefursEventID::OnActiveUIPopUp, &CatMovementController::OnActivePopUp);
}

void CatMovementController::OnDisable()
{
    RemoveListener(*this, TunefursEventID::OnActiveUIPopUp, &CatMovementController::OnActivePopUp);
}

void CatMovementController::Init()
{
    // The limits and the drag come with the level, which weighs the remote ones against its chart (Steer).
    m_targetPosition = PosTrans();
    m_canMove = true;
    IsRunning = false;
}

void CatMovementController::Steer(const CatSteering& steering)
{
    // The reckoning of a chart takes this drag to bring the cat half of the way to any place within its limits in a
    // frame, and does not weigh the window's width: that holds while a drag across the window moves the cat further
    // than from one limit to the other. A remote range widens the limits by less than half their width to either
    // side (ReachFor), so to under 6 units, and a drag across the window moves the cat about 6.7.
    ENGINE_ASSERT(!steering.IsNewMove || steering.Reach.Right - steering.Reach.Left <
                                             CatMovementConfig::Instance().DragViewWidth * DRAG_GAIN * DRAG_FOLLOW);
    m_leftLimit = steering.Reach.Left;
    m_rightLimit = steering.Reach.Right;
    m_isNewMove = steering.IsNewMove;
    m_playerSpeed = steering.PlayerSpeed;
    m_playerSpeedAccelerate = steering.PlayerSpeedAccelerate;
}

void CatMovementController::Update()
{
    if (_isDropping)
        Fall();
    if (IsRunning)
        return RunOut();

    const bool hasStarted = !m_btnStartGame || !m_btnStartGame->IsActive();
    if (!hasStarted || !m_canMove || TF_GamePlay::CurrentState == TF_GamePlay::GameState::GameOver)
    {
        _isTakePosMouse = false; // what the finger does meanwhile must not throw the cat across the road later
        return;
    }
    ProcessInputActive();
    Drag();
    if (Use<Input>().TouchEnded())
        _isTakePosMouse = m_setted = false;
    if (_isJumping)
        Jump();
}

void CatMovementController::MoveTo(Vec3 position)
{
    Object().Local.Position = m_targetPosition = position;
}

void CatMovementController::PlaceAt(Vec3 position)
{
    StopJump();
    m_spin.Complete();
    Object().Local.Rotation = NO_ROTATION;
    MoveTo(position);
    Use<Physics>().Teleport(Object());
}

void CatMovementController::ProcessInputActive()
{
    if (!Use<Input>().FirstTouch())
        return;
    m_touch = *Use<Input>().FirstTouch();
    if (!m_setted)
        StartInputControl();
}

void CatMovementController::ProcessInputControl()
{
    if (const std::optional<Touch>& touch = Use<Input>().FirstTouch())
        m_touch = *touch;
    else
        m_setted = false;
}

void CatMovementController::StartInputControl()
{
    m_setted = true;
    m_lastVelocity = 0;
}

void CatMovementController::GetMouseDown()
{
    if (Use<Input>().FirstTouch() && !Use<Input>().TouchEnded())
        StartInputControl();
}

void CatMovementController::InputMouseControl()
{
    if (Use<Input>().TouchEnded())
        m_setted = false;
}

void CatMovementController::Drag()
{
    if (!Use<Input>().FirstTouch())
        return;
    if (!std::exchange(_isTakePosMouse, true) || m_touch.Phase == TouchPhase::Began)
    {
        m_lastTouch = m_touch.Position;
        m_lastVelocity = 0;
        m_targetPosition = PosTrans();
        return;
    }
    const float pixels = m_touch.Position.x - std::exchange(m_lastTouch, m_touch.Position).x;
    const float place = PlaceAfterDrag(pixels, m_lastVelocity);
    if (!m_isNewMove)
        m_lastVelocity = VelocityOf(pixels, UnitsPerPixel());
    MoveTo({place, PosTrans().y, PosTrans().z});
}

float CatMovementController::PlaceAfterDrag(float pixels, float lastVelocity) const
{
    return m_isNewMove ? DragByDistance(pixels) : DragByVelocity(pixels, lastVelocity);
}

float CatMovementController::DragByDistance(float pixels) const
{
    const float wanted = m_targetPosition.x + pixels * ViewUnitsPerPixel() * DRAG_GAIN;
    return Lerp(m_targetPosition.x, std::min(std::max(wanted, m_leftLimit), m_rightLimit), DRAG_FOLLOW);
}

// A finger at rest moves nothing, even at a remote speed so large that the step per pixel is infinite.
float CatMovementController::VelocityOf(float pixels, float unitsPerPixel)
{
    return pixels == 0 ? 0 : pixels * unitsPerPixel;
}

float CatMovementController::DragByVelocity(float pixels, float lastVelocity) const
{
    const float velocity = VelocityOf(pixels, UnitsPerPixel());
    const bool isFlick = lastVelocity != 0 && velocity / lastVelocity > FLICK_RATIO;
    const float wanted = PosTrans().x + velocity * (isFlick ? m_playerSpeedAccelerate : 1);
    return std::min(std::max(wanted, m_leftLimit), m_rightLimit);
}

float CatMovementController::UnitsPerPixel() const
{
    if (m_isNewMove)
        return ViewUnitsPerPixel() * DRAG_GAIN * DRAG_FOLLOW;
    return m_playerSpeed * SpeedGameController::CurrentRunSpeed / Use<Screen>().Size().x;
}

const Curve& CatMovementController::GetJumpCurve(float jumpDuration)
{
    const CatMovementConfig& config = CatMovementConfig::Instance();
    if (jumpDuration < config.ShortJumpDuration)
        return config.ShortJumpCurve;
    return jumpDuration < config.NormalJumpDuration ? config.NormalJumpCurve : config.LongJumpCurve;
}

void CatMovementController::StartJump(float jumpDuration, float heightMul, float startYOffset)
{
    const CatMovementConfig& config = CatMovementConfig::Instance();
    const float slots = std::max(jumpDuration / TF_GamePlay::SECOND_PER_TILE, 1.0f);
    const float height = config.BaseJumpHeight * std::pow(config.RatioIncreaseHeight, slots);

    _isJumping = true;
    _isDropping = false;
    _jumpDuration = jumpDuration;
    _jumpStartTime = Time::Now();
    _targetJumpTime = _jumpStartTime + jumpDuration;
    _jumpCurve = &GetJumpCurve(jumpDuration);
    _jumpBaseY = startYOffset;
    _jumpHeight = std::clamp(height, config.MinJumpHeight, config.MaxJumpHeight) * heightMul;
}

void CatMovementController::Jump()
{
    _isJumping = Time::Now() < _targetJumpTime;
    float y = _jumpBaseY;
    if (_isJumping)
        y += _jumpCurve->Evaluate(static_cast<float>(Time::Now() - _jumpStartTime) / _jumpDuration) * _jumpHeight;
    MoveTo({PosTrans().x, y, PosTrans().z});
}

void CatMovementController::SetDrop()
{
    _isDropping = true;
    m_fallClock = 1;
}

void CatMovementController::Fall()
{
    const float clock = m_fallClock += Time::Delta();
    const float forward = SpeedGameController::CurrentRunSpeed * Time::Delta() * FALL_SPEED_FACTOR;
    MoveTo(PosTrans() + Vec3(0, 2 * clock - 2 * clock * clock, forward));
}

void CatMovementController::RunOut()
{
    const float forward = SpeedGameController::CurrentRunSpeed * Time::Delta() / RUN_OUT_SLOWDOWN;
    MoveTo(PosTrans() + Vec3(-PosTrans().x * RUN_OUT_CENTRING, 0, forward));
}

void CatMovementController::DorotateLoop(float time, bool isScroll)
{
    if (TF_GamePlay::IsUseBall || time < 0)
        return;
    const float turnSeconds = time > 0 && time < LONGEST_TURN ? time / 2 : LONGEST_TURN;
    const int legs = time == 0 ? Tween::FOREVER : 2 * static_cast<int>(std::ceil(time / turnSeconds));
    const Vec3 halfTurn = isScroll ? Vec3(180, 0, 0) : Vec3(0, -180, 0);
    m_spin.Complete();
    m_spin = Rotate(isScroll ? *tranScroll : Object(), Vec3(0), halfTurn, turnSeconds / 2)
                 .SetEase(Ease::Linear)
                 .SetLoops(legs, LoopType::Incremental);
}
} // namespace Zendrik::Tunefurs
