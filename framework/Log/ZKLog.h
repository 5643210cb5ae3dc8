// The framework's facades over the engine log. A text followed by arguments is a format with "{0}", "{1}" and so on.
#pragma once

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"

#include <fmt/core.h>

#include <stdexcept>

// Turns a message and its arguments into one string and hands it to the engine log as info, a
// warning or an error. The variants with a tag or a context build their text first and then wrap
// it, so all of them meet in Text. Assert uses the same formatting but throws its result as an
// AssertionException, whether or not logging is enabled.
struct AssertionException : std::logic_error
{
    using std::logic_error::logic_error;
};

class Common
{
public:
    using Context = const Engine::GameObject&;

    static void Log(const auto& message, const auto&... args) { Engine::Log::Info(Text(message, args...)); }
    static void LogTag(std::string_view logTag, const auto& message, const auto&... args)
    {
        // The message is already formatted here and goes in as an argument, so braces in it are
        // not read as placeholders again.
        Log("{0} {1}", logTag, Text(message, args...));
    }

    static void LogWarning(const auto& message) { Engine::Log::Warning(Text(message)); }
    static void LogWarning(const auto& message, Context context) { LogWarning(context, message); }
    static void LogWarning(Context context, const auto& format, const auto&... args)
    {
        LogWarningFormat("{0} ({1})", Text(format, args...), context.Name);
    }
    static void LogWarningFormat(std::string_view format, const auto&... args) { LogWarning(Text(format, args...)); }

    // Takes what LogWarning takes, and warns only when the condition does not hold.
    static void Warning(bool condition, const auto&... warning)
    {
        // Only the formatting is spared when the condition holds; the caller has evaluated the
        // arguments by then.
        if (!condition)
            LogWarning(warning...);
    }

    static void LogError(const auto& message) { Engine::Log::Error(Text(message)); }
    static void LogErrorFormat(std::string_view format, const auto&... args) { LogError(Text(format, args...)); }
    static void LogErrorTag(std::string_view logTag, const auto& message, const auto&... args)
    {
        LogErrorFormat("{0} {1}", logTag, Text(message, args...));
    }

    static void Assert(bool condition, std::string_view message = "", const auto&... args)
    {
        if (!condition)
            throw AssertionException(Text(message, args...));
    }

private:
    static std::string Text(const auto& message, const auto&... args)
    {
        // A lone message is printed as it is, so "{0}" without arguments stays "{0}" and does not
        // throw.
        if constexpr (sizeof...(args) == 0)
            return fmt::format("{}", message);
        else
            return fmt::vformat(message, fmt::make_format_args(args...));
    }
};

class ZKLog : public Common
{
public:
    // Says that logging is off, and switches it off.
    static void Initialize()
    {
        Log("[VEVezuvivir] Logger enable: {0}", "False");
        Engine::Log::SetEnabled(false);
    }
};
