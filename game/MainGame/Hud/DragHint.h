// A hand that slides along an arrow under the cat, to show the drag.
#pragma once

#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
GameObject& DragHint(GameObject& parent);
}
