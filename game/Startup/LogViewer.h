// The last lines of the engine log, over everything else, for a device that has no console.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
// Hidden until its object is shown. From then on it keeps the log switched on, and outlives scenes.
GameObject& AddLogViewer(GameObject& scene);
} // namespace Zendrik::Tunefurs
