// A part of a test that runs in a process of its own, which is then killed with SIGKILL: as when the player swipes the
// game away or the battery runs out, nothing that the game does as it closes takes place. No game may be running in
// the caller's process when it starts.
#pragma once

#include "engine/Core/Result.h"

#include <functional>
#include <optional>
#include <string>

using KilledPart = std::function<Engine::Result<std::string>()>;

// Runs `part` in a child process and kills the child once `part` has returned, but not before. What `part` returned
// comes back, as a text of up to 64 KiB; so does a child that ended by itself, as a failure.
Engine::Result<std::string> RunThenKill(const KilledPart& part);

// The same, but the child may also end itself with SIGKILL before `part` returns, as a test's file system does at the
// moment that it is told to: then nothing comes back. A child that ends in any other way is a failure.
Engine::Result<std::optional<std::string>> RunUntilKilled(const KilledPart& part);
