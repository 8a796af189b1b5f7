/*
 * Writes each entry to standard error with a prefix for its level, then raises it as an event if
 * the calling thread has made a log. The thread-local pointer is what ties the static functions to
 * that log.
 */
#include "engine/system/Log.h"

#include "engine/Engine.h"
#include "engine/async/Task.h"
#include "engine/util/TypeName.h"

#include <cstdio>

namespace plinth::inline engine {

namespace {

// Set only on the engine's thread, which is how other threads know not to raise the event.
thread_local Log* threadLog = nullptr;

}  // namespace

Log::Log() {
    threadLog = this;
}

Log::~Log() {
    threadLog = nullptr;
}

void Log::Write(LogLevel level, std::string_view text) {
    // Indexed by the level, so the order must match `LogLevel`.
    constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fputs(fmt::format("{}{}\n", Prefixes[int(level)], text).c_str(), stderr);

    Log* log = threadLog;
    // An entry written by a listener finds `raising` already set and ends here, which stops
    // endless recursion.
    if (!log || std::exchange(log->raising, true))
        return;
    // A listener's exception is logged while `raising` is still set, so it reaches standard error
    // only.
    Guarded([&] { log->written.Raise(level, text); });
    log->raising = false;
}

void Log::ErrorOnce(const std::string& text) {
    // Without a log on this thread nothing is remembered, and every call writes.
    if (!threadLog || threadLog->reported.insert(text).second)
        Write(LogLevel::Error, text);
}

void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, fmt::format("{}: {}", ShortTypeName(typeid(exception)), exception.what()));
    } catch (...) {
        Write(LogLevel::Exception, "An exception of unknown type");
    }
}

Event<LogLevel, std::string_view>& Log::Written() {
    return Service<Log>().written;
}

}  // namespace plinth::inline engine
