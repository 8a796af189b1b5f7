#pragma once

#include "engine/scene/Ref.h"

#include <string>

namespace plinth::inline framework {

class Tracer;

/// How a traced piece of work ended.
enum class SpanStatus { Ok, Cancelled, InternalError };

/// A running timing span. One that is destroyed without `End` ends then, so no failure leaves it open.
class [[nodiscard]] StopWatchInstance {
public:
    StopWatchInstance(std::string name, std::string description, bool logOnly);
    StopWatchInstance(StopWatchInstance&&) noexcept = default;
    StopWatchInstance& operator=(StopWatchInstance&&) = delete;
    ~StopWatchInstance();

    /// Counts a lap, for the average in the log line.
    void Lap() { ++lapCount; }
    /// Closes the span and logs its time. Returns the milliseconds it ran, also when called again.
    float End(SpanStatus status = SpanStatus::Ok);

private:
    std::string name;
    std::string description;
    double startTime;
    float totalMilliseconds = 0;
    int lapCount = 1;
    /// Empty once the span or the run has ended.
    Ref<Tracer> tracer;
    /// Empty for a span that is only logged.
    std::string spanId;
};

/// Times named pieces of work, for the log and for the performance traces of the error-report service.
namespace StopWatch {

/// Opens a child of the newest open span, or a transaction when there is none. With `logOnly` it is not traced.
inline StopWatchInstance Start(std::string name, std::string description = {}, bool logOnly = false) {
    return {std::move(name), std::move(description), logOnly};
}

}  // namespace StopWatch

}  // namespace plinth::inline framework
