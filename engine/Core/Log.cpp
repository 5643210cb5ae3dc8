/*
 * Prints messages to standard error and keeps the latest 200 for display. Both the switch and the
 * history are class-wide values, so ResetAll turns logging on again and empties the history.
 */
#include "engine/Core/Log.h"

#include "engine/Core/ClassWide.h"

#include <fmt/core.h>

namespace Engine::Log
{
namespace
{
constexpr std::size_t HISTORY_LENGTH = 200;
// Indexed by Level, so the order must follow that enum.
constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};

bool& isEnabled = ClassWide(true);
auto& history = ClassWide<std::deque<Entry>>();
} // namespace

void Write(Level level, std::string_view message)
{
    if (!isEnabled)
        return;
    std::fputs(fmt::format("{}{}\n", PREFIXES[static_cast<int>(level)], message).c_str(), stderr);
    if (history.size() == HISTORY_LENGTH)
        history.pop_front();
    history.push_back({level, std::string(message)});
}

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

const std::deque<Entry>& History()
{
    return history;
}
} // namespace Engine::Log
