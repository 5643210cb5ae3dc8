// The host of a desktop: a portrait window in which the mouse is the first touch and Escape is the back key.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Host/HostOptions.h"

namespace Engine
{
// Opens the window and provides the services. Fails when there is no display. The Application exists by now.
Result<> ProvideDesktopHost(HostOptions options);

// Runs and draws frames until the window is closed or the game quits.
void RunDesktop();
} // namespace Engine
