// Keeps the play scene's camera with the cat from side to side, and shakes it.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Engine
{
class Camera;
}

namespace Zendrik::Tunefurs
{
enum class CameraViewType
{
    StartGame,
    Ingame,
    Shop
};

struct CameraConfig
{
    CameraViewType viewType = CameraViewType::StartGame;
    Handle<GameObject> anchorPoint;
    float endRoadBlurPositionZ = 0;
};

class CameraController final : public Component
{
public:
    // Set in Start, so it does not point to this scene's camera before then.
    static inline auto& Instance = ClassWide<Handle<CameraController>>();

    // The follow writes only the local x of this object.
    Handle<GameObject> camTrans;
    Handle<Camera> mainCam;
    Handle<Camera> envCam;
    Handle<GameObject> _followTarget;

    // The plain follow.
    float m_widthCameraRange = 0.7f;
    // The share of the remaining gap closed per second, before the clamp.
    float m_speedMovement = 4;

    // The smoothed follow.
    float m_widthCameraRangeNew = 0;
    float m_speedMovementNew = 0;
    // While the filtered goal is no further than this from the camera, the camera holds still.
    float m_deadZone = 0.03f;
    // Measured from the edge of the dead zone, so the defaults span distances from 0.03 to 0.23.
    float m_softZone = 0.2f;
    // Longer than the far time, so small corrections are slower than large ones.
    float m_smoothTimeNear = 0.2f;
    float m_smoothTimeFar = 0.08f;
    float m_targetFilterTime = 0.06f;

    void SetupCameraVersion();
    void ShakeCamera();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float FollowPlainly(float cameraX, float goal) const;
    float FollowSmoothly(float cameraX, float goal);

    bool m_useSmoothFollow = true;
    float _width = 0;
    float _speed = 0;
    // SmoothDamp's velocities have to last between frames, one for the camera and one for the
    // filter.
    float _xVel = 0;
    float _targetXVel = 0;
    float _filteredTargetX = 0;
};
} // namespace Zendrik::Tunefurs
