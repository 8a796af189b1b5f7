/*
 * Takes the data fetchers through fetching, validating and processing, one after another in list
 * order, with a timing span around each step. A fetcher that returns false does not stop `Fetch`
 * or `Process`, but ends `Validate` at once.
 */
#include "framework/lifecycle/DataPhase.h"

#include "engine/util/TypeName.h"
#include "framework/diagnostics/StopWatch.h"

namespace plinth::inline framework {

// A fetcher may quit the module, hence the look at the token after each.

Task<bool> DataPhase::Fetch() const {
    const auto span = StopWatch::Start("FetchDatas");
    bool complete = true;
    for (IDataFetcher* fetcher : fetchers) {
        // `&=` evaluates its right side even when `complete` is already false; a short-circuiting
        // `&&` would skip the remaining fetchers.
        complete &= co_await fetcher->FetchData(token);
        token.ThrowIfCancelled();
    }
    co_return complete;
}

bool DataPhase::Validate() const {
    const auto span = StopWatch::Start("ValidateDatas");
    for (IDataFetcher* fetcher : fetchers) {
        const auto own = StopWatch::Start(ShortTypeName(typeid(*fetcher)) + ".ValidateData");
        if (!fetcher->ValidateData())
            return false;
        token.ThrowIfCancelled();
    }
    return true;
}

// The outcome is only logged, so a caller cannot tell from the finished task that a fetcher
// returned false.
Task<> DataPhase::Process(Logger logger) const {
    const auto span = StopWatch::Start("ProcessDatas");
    bool complete = true;
    for (IDataFetcher* fetcher : fetchers) {
        // `typeid` of the dereferenced pointer gives the concrete class, so each fetcher's time
        // appears under its own name.
        const auto own = StopWatch::Start(ShortTypeName(typeid(*fetcher)) + ".ProcessData");
        complete &= co_await fetcher->ProcessData();
        token.ThrowIfCancelled();
    }

    if (complete)
        logger.WriteDebug("Success ProcessData");
    else
        logger.WriteError("Failed to ProcessData");
}

}  // namespace plinth::inline framework
