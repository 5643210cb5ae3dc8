// The engine log: lines on standard error while it is switched on, and a short history for an on-screen viewer.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Engine::Log
{
enum class Level
{
    Info,
    Warning,
    Error
};

struct Entry
{
    Level Severity;
    std::string Message;
};

// Main thread only.
void Write(Level level, std::string_view message);
inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}
inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}
inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

// While switched off, nothing is printed or kept.
void SetEnabled(bool enabled);

// The latest entries, oldest first.
const std::deque<Entry>& History();
} // namespace Engine::Log
