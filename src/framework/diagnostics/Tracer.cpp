/*
 * Records timed spans as JSON and groups them into transactions. `Open` appends to the list of
 * open spans, whose last entry becomes the parent of the next span. Children share their root's
 * trace id and its list of finished records, which `Close` adds to. Closing the root reports it
 * with the children finished by then.
 */
#include "framework/diagnostics/Tracer.h"

#include "engine/Engine.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/ErrorReporter.h"
#include "framework/util/TimeText.h"

#include <array>

namespace plinth::inline framework {

namespace {

constexpr std::size_t SpanIdDigits = 16;
constexpr std::size_t MaxSpansPerTransaction = 1000;
// Indexed by the value of `SpanStatus`, so the order must follow that enum; `at` throws for a
// value past the end.
constexpr std::array StatusNames = {"ok", "cancelled", "internal_error"};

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
        // The pointer is shared, not the list copied, so a grandchild's record also lands in the
        // root's list.
        span.finished = open.back().finished;
    }
    return open.emplace_back(std::move(span)).id;
}

void Tracer::Close(const std::string& id, SpanStatus status) {
    const auto found = std::ranges::find(open, id, &Span::id);
    if (found == open.end())
        return;

    // Moved out first, since `erase` ends the iterator. Erasing keeps the order of the rest, so
    // the last entry is still the newest open span.
    Span span = std::move(*found);
    open.erase(found);
    // Checked only after the removal: a closed span must not stay behind as a parent, even when
    // nothing is reported.
    if (!reporter.IsTracing())
        return;

    span.record["status"] = StatusNames.at(std::size_t(status));
    span.record["timestamp"] = FormatUtc(Time::Utc());
    // Only a root has no parent id. With 1000 records in the list, further children are dropped,
    // but the root is still reported.
    if (!span.record.contains("parent_span_id"))
        Report(span);
    else if (span.finished->size() < MaxSpansPerTransaction)
        span.finished->push_back(std::move(span.record));
}

void Tracer::Report(const Span& root) {
    reporter.CaptureTransaction({
        {"transaction", root.record["op"].get<std::string>() + "-transaction"},
        {"start_timestamp", root.record["start_timestamp"]},
        {"spans", *root.finished},
        {"contexts", {{"trace", root.record}}},
    });
}

}  // namespace plinth::inline framework
