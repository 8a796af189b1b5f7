#pragma once

#include "engine/scene/Event.h"

#include <exception>
#include <fmt/format.h>
#include <set>
#include <string>

namespace plinth::inline engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's console, which is standard error. Any thread may write, with or without an engine.
class Log {
public:
    Log();
    ~Log();

    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// For a fault that is met again every frame: each text is written once per engine. Main thread only.
    static void ErrorOnce(const std::string& text);
    /// Writes the type and message. A cancellation is no fault and is left out.
    static void Exception(const std::exception_ptr& error);

    /// Raised for each entry of the main thread, but not for those that its own listeners write.
    static Event<LogLevel, std::string_view>& Written();

private:
    Event<LogLevel, std::string_view> written;
    std::set<std::string> reported;
    bool raising = false;
};

/// Runs `action`; an exception is logged and goes no further. False if there was one.
template <class Action>
bool Guarded(const Action& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

}  // namespace plinth::inline engine
