#pragma once

#include "engine/assets/Json.h"
#include "engine/scene/Ref.h"
#include "framework/diagnostics/StopWatch.h"

#include <memory>
#include <string>
#include <vector>

namespace plinth::inline framework {

class ErrorReporter;

/// The open spans of `StopWatch`. It hands each finished transaction, with its spans, to the error reporter.
class Tracer : public Tracked {
public:
    Tracer();

    /// Opens a child of the newest open span, or a transaction when there is none. Returns its id.
    std::string Open(const std::string& operation, const std::string& description);
    /// Spans may close in any order.
    void Close(const std::string& id, SpanStatus status);

private:
    struct Span {
        std::string id;
        Json record;
        /// The finished spans of its transaction.
        std::shared_ptr<Json> finished;
    };

    void Report(const Span& root);

    ErrorReporter& reporter;
    std::vector<Span> open;
};

}  // namespace plinth::inline framework
