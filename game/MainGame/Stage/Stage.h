// Everything of the play scene that is scenery: camera, haze, sky, floor, road, roadside and the theme switcher.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Engine
{
class Camera;
}

namespace Zendrik::Tunefurs
{
class CameraController;
class PoolContainer;
class RoadMainGameManager;

struct Stage
{
    Camera& MainCamera;
    CameraController& CameraFollow;
    RoadMainGameManager& RoadManager;
};

// The segments hang under the container's object, and the camera follows the local x of `cat`.
Stage BuildStage(GameObject& scene, PoolContainer& container, GameObject& cat);
} // namespace Zendrik::Tunefurs
