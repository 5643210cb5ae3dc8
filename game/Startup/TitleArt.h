// What the start-up scene and the loading scene both show, in the same places, so that one flows into the other.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
// The logo before its rays.
GameObject& AddLogo(GameObject& parent);

// Fish and notes that bob in a wave, below the logo.
GameObject& AddParade(GameObject& parent);
} // namespace Zendrik::Tunefurs
