// Tuning records that ship with the game: each is read on first use and kept for the launch.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Storage/Resources.h"
#include "framework/Namespace.h"

#include <optional>

namespace Zendrik::Tunefurs
{
template <class Record>
Record& LoadOnce(std::optional<Record>& kept, std::string_view path)
{
    if (!kept)
        kept = RequireRecord<Record>(path);
    return *kept;
}
} // namespace Zendrik::Tunefurs
