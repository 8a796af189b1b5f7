#pragma once

#include "engine/assets/Json.h"
#include "engine/system/Log.h"
#include "framework/diagnostics/SentryTransport.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plinth::inline framework {

enum class ReportLevel { Debug, Info, Warning, Error };
constexpr auto EnumNames(ReportLevel) {
    return std::array{"debug", "info", "warning", "error"};
}

/// Where reports go, and which do.
struct ErrorReportOptions {
    /// Empty turns reporting off.
    std::string dsn;
    std::string environment;
    std::string release;
    /// Whether transactions are sent.
    bool tracing = false;
    /// An error of the console is not reported again within a second.
    bool debounceLogs = false;
    /// An exception whose message contains one of these is not reported.
    std::vector<std::string> ignoredMessages;
};

/// The client of the error-report service. Use `Service<ErrorReporter>()`.
/// Once configured it also listens to the console: errors become reports, and other lines breadcrumbs.
class ErrorReporter : public Tracked {
public:
    /// Throws `std::invalid_argument` for a malformed address, and stays off.
    void Configure(ErrorReportOptions newOptions);
    bool IsOn() const { return transport.has_value(); }
    bool IsSending() const { return IsOn() && transport->IsSending(); }
    bool IsTracing() const { return IsOn() && options.tracing; }

    // These go with every later report.
    /// A blank value removes the tag.
    void SetTag(const std::string& key, std::string_view value);
    void SetContext(const std::string& key, Json value);
    /// As `SetContext`, with what `source` gives when each report is made, for a value that changes far more often
    /// than reports are made. `owner` is whoever keeps `source` valid.
    void SetContextSource(const std::string& key, const void* owner, std::function<Json()> source);
    /// Keeps what the source gives now, unless another has taken the key since; for an owner that goes.
    void FixContext(const std::string& key, const void* owner);
    void SetUser(Json value) { user = std::move(value); }
    void AddBreadcrumb(ReportLevel level, std::string_view category, std::string_view message);

    void CaptureMessage(ReportLevel level, std::string_view message);
    void CaptureException(std::string_view type, std::string_view message);
    /// `transaction` holds the name, times, spans and trace context.
    void CaptureTransaction(Json transaction);

private:
    struct ContextSource {
        const void* owner;
        std::function<Json()> give;
    };

    void OnLog(LogLevel level, std::string_view text);
    bool IsRepeated(std::string_view text);
    void Send(std::string_view type, Json item);

    ErrorReportOptions options;
    std::map<std::string, std::string> tags;
    Json contexts = Json::object();
    std::map<std::string, ContextSource> contextSources;
    Json user;
    std::deque<Json> breadcrumbs;
    std::map<std::string, double> recentErrors;
    std::optional<SentryTransport> transport;
};

/// 32 random hexadecimal digits, as reports and traces are identified.
std::string NewReportId();

}  // namespace plinth::inline framework
