// Brings the game up on a host that has provided the engine's services.
#pragma once

#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
void Launch();
}
