#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <string>

namespace plinth::inline framework {

/// Gets what a scene needs before it can begin. The framework takes its fetchers through each step in order.
class IDataFetcher {
public:
    virtual std::string Name() const = 0;
    /// The milliseconds spent fetching so far.
    virtual float FetchTime() const = 0;

    /// False, once every fetcher has run, opens the retry screen. The token is cancelled when the framework is
    /// released.
    virtual Task<bool> FetchData(CancellationToken token) = 0;
    /// False stops start-up without a further word, so tell the user first.
    virtual bool ValidateData() = 0;
    /// False is logged, and start-up goes on.
    virtual Task<bool> ProcessData() = 0;

protected:
    ~IDataFetcher() = default;
};

}  // namespace plinth::inline framework
