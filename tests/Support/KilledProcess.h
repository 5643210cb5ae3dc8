// A part of a test that runs in a process of its own, which is then killed with SIGKILL: as when the player swipes the
// game away or the battery runs out, nothing that the game does as it closes takes place. No game may be running in
// the caller's process when it starts.
#pragma once

#include "engine/Core/Result.h"

#include <functional>
#include <string>

// Runs `part` in a child process and kills the child once `part` has returned, but not before. What `part` returned
// comes back, as a text of up to 64 KiB; so does a child that ended by itself, as a failure.
Engine::Result<std::string> RunThenKill(const std::function<Engine::Result<std::string>()>& part);
