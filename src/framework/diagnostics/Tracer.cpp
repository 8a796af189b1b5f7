#include "framework/diagnostics/Tracer.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/util/TimeText.h"

#include <ctime>
#include <sys/utsname.h>
#include <thread>

namespace plinth::inline framework {

namespace {

constexpr std::size_t SpanIdDigits = 16;
constexpr std::size_t MaxSpansPerTransaction = 1000;
constexpr std::array StatusNames = {"ok", "cancelled", "internal_error"};

std::string ProcessorType() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

std::string TimeZone() {
    tzset();
    return tzname[0];
}

/// What the host says of the device, and what can be read here. Facts that nothing gives are left out.
Json DeviceContext(const DeviceFacts& device) {
    Json context{{"model", device.model},
                 {"memory_size", std::int64_t(device.memoryMB) << 20},
                 {"processor_count", std::thread::hardware_concurrency()},
                 {"orientation", Screen::Width() > Screen::Height() ? "landscape" : "portrait"},
                 {"screen_dpi", int(Screen::Metrics().dpi)},
                 {"screen_resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height())},
                 {"timezone", TimeZone()}};
    for (const auto& [key, value] : {std::pair{"name", device.name}, {"processor_type", ProcessorType()}})
        if (!value.empty())
            context[key] = value;
    return context;
}

}  // namespace

Tracer::Tracer() : reporter(Service<ErrorReporter>()) {}

std::string Tracer::Open(const std::string& operation, const std::string& description) {
    Span span{.id = NewReportId().substr(0, SpanIdDigits)};
    span.record = {{"span_id", span.id}, {"op", operation}, {"start_timestamp", FormatUtc(Time::Utc())}};
    if (!description.empty())
        span.record["description"] = description;

    if (open.empty()) {
        span.record["trace_id"] = NewReportId();
        span.finished = std::make_shared<Json>(Json::array());
    } else {
        span.record["trace_id"] = open.back().record["trace_id"];
        span.record["parent_span_id"] = open.back().id;
        span.finished = open.back().finished;
    }
    return open.emplace_back(std::move(span)).id;
}

void Tracer::Close(const std::string& id, SpanStatus status) {
    const auto found = std::ranges::find(open, id, &Span::id);
    if (found == open.end())
        return;

    Span span = std::move(*found);
    open.erase(found);
    if (!reporter.IsTracing())
        return;

    span.record["status"] = StatusNames.at(std::size_t(status));
    span.record["timestamp"] = FormatUtc(Time::Utc());
    if (!span.record.contains("parent_span_id"))
        Report(span);
    else if (span.finished->size() < MaxSpansPerTransaction)
        span.finished->push_back(std::move(span.record));
}

void Tracer::Report(const Span& root) {
    const DeviceFacts& device = Engine::Current().Options().device;
    reporter.CaptureTransaction({
        {"transaction", root.record["op"].get<std::string>() + "-transaction"},
        {"start_timestamp", root.record["start_timestamp"]},
        {"spans", *root.finished},
        {"contexts",
         {{"trace", root.record},
          {"device", DeviceContext(device)},
          {"os", {{"raw_description", device.operatingSystem}}},
          {"gpu", {{"name", device.graphicsDevice}, {"api_type", device.graphicsApi}}}}},
    });
}

}  // namespace plinth::inline framework
