/*
 * Routes each tagged line either to the console or to the error reporter, and can also keep a copy
 * in memory that GlobalRelease saves to a file. The root tag and the kept lines live in one shared
 * service, while a Logger holds just its own tag. GlobalInitialize has to run before the first
 * line that should carry the root tag or be kept.
 */
#include "framework/diagnostics/Logger.h"

#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/util/Text.h"
#include "framework/util/TimeText.h"

#include <array>

namespace plinth::inline framework {

namespace {

struct LogState {
    bool developmentBuild = Settings::Current().Flag("developmentBuild");
    std::string rootTag;
    // No value means that lines are not kept; an empty string means that keeping is on and nothing
    // has been written yet.
    std::optional<std::string> keptLines;
};

struct LevelNames {
    const char* word;
    LogLevel console;
    ReportLevel report;
};

// Indexed by the numeric value of Logger::Level, so the rows must stay in the order of that enum.
constexpr std::array<LevelNames, 3> Levels = {{
    {"DEBUG", LogLevel::Info, ReportLevel::Debug},
    {"WARNING", LogLevel::Warning, ReportLevel::Warning},
    {"ERROR", LogLevel::Error, ReportLevel::Error},
}};

}  // namespace

void Logger::GlobalInitialize(std::string rootTag) {
    LogState& state = Service<LogState>();
    state.rootTag = std::move(rootTag);
    if (Settings::Current().Flag("log.generateFile"))
        state.keptLines.emplace();
}

void Logger::GlobalRelease() {
    LogState& state = Service<LogState>();
    if (!state.keptLines)
        return;

    // Colons are not allowed in Windows file names.
    const std::string time = ReplaceAll(FormatTimeOfDay(Time::Local()), ":", "-");
    const auto path = std::filesystem::temp_directory_path() / fmt::format("{}{}.log", state.rootTag, time);
    if (std::filesystem::exists(path))
        throw std::runtime_error(fmt::format("{} exists already", path.string()));

    // The exchange runs before the write, so keeping is already off by then and a second release
    // does nothing.
    WriteFileAtomically(path, *std::exchange(state.keptLines, std::nullopt));
    Log::Info("SAVED LOG TO {}", path.string());
}

void Logger::Write(Level level, std::string_view message) const {
    const LevelNames& names = Levels[std::size_t(level)];
    // Without an engine there are no services to ask, so the bare message is written, with no tags
    // or time, and is not kept.
    if (!Engine::Exists())
        return Log::Write(names.console, message);

    LogState& state = Service<LogState>();
    const std::string line =
        fmt::format("@{} {} {} {}> {}", state.rootTag, names.word, FormatTimeOfDay(Time::Local(), 1), tag, message);
    if (state.keptLines)
        state.keptLines->append(line).append("\n");

    ErrorReporter& reporter = Service<ErrorReporter>();
    // Without a service to report to, the console is the only place where a fault can show.
    if (state.developmentBuild || (!reporter.IsOn() && level != Level::Debug))
        return Log::Write(names.console, line);

    // Only lines that skipped the console get here. A reporter that is on hears console lines
    // through its own listener, so doing both would record a line twice. While the reporter is
    // off, just debug lines come this far, and they are dropped.
    const std::string text = fmt::format("{} > {}", tag, message);
    if (level == Level::Error)
        reporter.CaptureMessage(names.report, text);
    reporter.AddBreadcrumb(names.report, "plinth.logger", text);
}

}  // namespace plinth::inline framework
