// The services that are the same with and without a window.
#pragma once

#include "engine/Core/Result.h"
#include "engine/Host/HostOptions.h"

namespace Engine
{
// The host has provided its Device by now. Fails when the settings or the data folder cannot be used.
Result<> ProvidePlatform(const HostOptions& options);
} // namespace Engine
