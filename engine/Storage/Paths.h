// Reading a file by its whole path, and telling whether a name from outside may become part of one.
#pragma once

#include "engine/Core/Result.h"

#include <string_view>

namespace Engine
{
// One file or folder: not empty, "." or "..", and without separators or control characters.
bool IsPlainName(std::string_view name);

// Plain names joined by "/": a path that cannot leave the folder that it starts from.
bool IsContainedPath(std::string_view path);

Result<std::string> ReadWholeFile(const std::string& path);
bool IsFile(const std::string& path);

// Where the running program lies, without a closing "/".
std::string ExecutableFolder();
} // namespace Engine
