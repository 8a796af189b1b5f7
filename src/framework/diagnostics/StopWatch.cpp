/*
 * Measures the time from construction to the first End, records it as a tracer span unless it is
 * only logged, and writes a debug line. The tracer reference doubles as the sign that the watch is
 * running.
 */
#include "framework/diagnostics/StopWatch.h"

#include "engine/Engine.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "framework/diagnostics/Logger.h"
#include "framework/diagnostics/Tracer.h"

namespace plinth::inline framework {

StopWatchInstance::StopWatchInstance(std::string name, std::string description, bool logOnly)
    : name(std::move(name)), description(std::move(description)), startTime(Time::Real()), tracer(Service<Tracer>()) {
    // The parameters of the same names have been moved from, so the members must be used.
    if (!logOnly)
        spanId = tracer->Open(this->name, this->description);
}

StopWatchInstance::~StopWatchInstance() {
    // An exception that left a destructor would end the program.
    Guarded([&] { End(); });
}

float StopWatchInstance::End(SpanStatus status) {
    // Taking the tracer out first makes a second End return the stored time without closing or
    // logging again.
    const Ref<Tracer> owner = std::exchange(tracer, nullptr);
    if (!owner)
        return totalMilliseconds;

    if (!spanId.empty())
        owner->Close(spanId, status);
    totalMilliseconds = float((Time::Real() - startTime) * 1000);
    // The lap count starts at 1: 300 ms with two Lap calls gives a count of 3 and an average of
    // 100 ms.
    Logger("Stopwatch")
        .WriteDebug("{} {}: total: {}ms avg: {}ms count: {}", name, description, totalMilliseconds,
                    totalMilliseconds / float(lapCount), lapCount);
    return totalMilliseconds;
}

}  // namespace plinth::inline framework
