// The game's namespaces see the engine's names without a prefix.
#pragma once

namespace Engine
{
}

namespace Zendrik
{
using namespace Engine;
}
