/*
 * Gathers tags, contexts, a user and breadcrumbs over the run and merges them into each event or
 * transaction at the moment it is sent. Console lines arrive through OnLog, which turns errors
 * into captures and lesser lines into breadcrumbs. The captures all end in Send, which drops the
 * item while there is no transport. Tags, contexts and the user are stored even while reporting is
 * off, so they may be set before Configure; breadcrumbs are not.
 */
#include "framework/diagnostics/ErrorReporter.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/system/Time.h"
#include "engine/util/EnumNames.h"
#include "framework/diagnostics/DeviceContexts.h"
#include "framework/util/Guid.h"
#include "framework/util/Text.h"
#include "framework/util/TimeText.h"

namespace plinth::inline framework {

namespace {

constexpr std::size_t MaxBreadcrumbs = 100;
constexpr double DebounceSeconds = 1;

}  // namespace

void ErrorReporter::Configure(ErrorReportOptions newOptions) {
    options = std::move(newOptions);
    // The old transport goes first, so a throw while the new one is built leaves reporting off and
    // not running on the previous address.
    transport.reset();
    if (options.dsn.empty())
        return;

    transport.emplace(options.dsn);
    Log::Written().AddOnce(this, &ErrorReporter::OnLog);
}

void ErrorReporter::SetTag(const std::string& key, std::string_view value) {
    // Trimming only decides whether the value is blank; a value that is kept is stored with its
    // spaces.
    if (Trim(value).empty())
        tags.erase(key);
    else
        tags[key] = value;
}

void ErrorReporter::AddBreadcrumb(ReportLevel level, std::string_view category, std::string_view message) {
    if (!IsOn())
        return;

    if (breadcrumbs.size() == MaxBreadcrumbs)
        breadcrumbs.pop_front();
    breadcrumbs.push_back({{"timestamp", FormatUtc(Time::Utc())},
                           {"level", NameOf(level)},
                           {"category", category},
                           {"message", message}});
}

void ErrorReporter::CaptureMessage(ReportLevel level, std::string_view message) {
    Send("event", {{"level", NameOf(level)}, {"message", {{"formatted", message}}}});
}

void ErrorReporter::CaptureException(std::string_view type, std::string_view message) {
    // An empty entry would be found in every message and suppress all exceptions, so it is
    // skipped.
    for (const std::string& ignored : options.ignoredMessages)
        if (!ignored.empty() && message.find(ignored) != message.npos)
            return;

    const Json exception = {{"type", type}, {"value", message}};
    Send("event", {{"level", "error"}, {"exception", {{"values", Json::array({exception})}}}});
}

void ErrorReporter::CaptureTransaction(Json transaction) {
    transaction["type"] = "transaction";
    Send("transaction", std::move(transaction));
}

void ErrorReporter::OnLog(LogLevel level, std::string_view text) {
    if (level < LogLevel::Error)
        return AddBreadcrumb(level == LogLevel::Info ? ReportLevel::Info : ReportLevel::Warning, "console", text);
    // A repeat leaves here before the breadcrumb too, so a recurring error does not push older
    // breadcrumbs out.
    if (options.debounceLogs && IsRepeated(text))
        return;

    // The console writes an exception as its type, a colon and its message.
    const std::size_t colon = text.find(": ");
    // "IOError: disk full" becomes type "IOError" with value "disk full". A line without the
    // separator is sent whole, as a message.
    if (level == LogLevel::Exception && colon != text.npos)
        CaptureException(text.substr(0, colon), text.substr(colon + 2));
    else
        CaptureMessage(ReportLevel::Error, text);
    // Added after the capture, so a report does not list its own error as a breadcrumb; later
    // reports do.
    AddBreadcrumb(ReportLevel::Error, "console", text);
}

bool ErrorReporter::IsRepeated(std::string_view text) {
    const double now = Time::Real();
    // Expired texts are removed first, so the insertion below fails only for a text recorded less
    // than a second ago. A repeat does not renew the time: with the same error at 0, 0.4, 0.8 and
    // 1.2 seconds, those at 0 and 1.2 are reported.
    std::erase_if(recentErrors, [&](const auto& error) { return now - error.second >= DebounceSeconds; });
    return !recentErrors.emplace(text, now).second;
}

void ErrorReporter::Send(std::string_view type, Json item) {
    if (!IsOn())
        return;

    item.update({{"event_id", NewReportId()},
                 {"timestamp", FormatUtc(Time::Utc())},
                 {"platform", "native"},
                 {"environment", options.environment},
                 {"release", options.release},
                 {"tags", tags},
                 {"user", user},
                 {"breadcrumbs", {{"values", breadcrumbs}}}});
    // Later steps win where keys agree: device values, then fixed contexts, then sources, which
    // are called now. The last two cannot clash, because setting a key in one map erases it from
    // the other.
    item["contexts"].update(DeviceContexts(Engine::Current().Options().device));
    item["contexts"].update(contexts);
    for (const auto& [key, source] : contextSources)
        item["contexts"][key] = source.give();
    transport->Send(type, item);
}

void ErrorReporter::SetContext(const std::string& key, Json value) {
    contextSources.erase(key);
    contexts[key] = std::move(value);
}

void ErrorReporter::SetContextSource(const std::string& key, const void* owner, std::function<Json()> source) {
    contexts.erase(key);
    contextSources.insert_or_assign(key, ContextSource{owner, std::move(source)});
}

void ErrorReporter::FixContext(const std::string& key, const void* owner) {
    // The source is called before SetContext erases it, so its function is still alive while it
    // runs.
    if (const auto source = contextSources.find(key); source != contextSources.end() && source->second.owner == owner)
        SetContext(key, source->second.give());
}

std::string NewReportId() {
    return ReplaceAll(NewGuid(), "-", "");
}

}  // namespace plinth::inline framework
