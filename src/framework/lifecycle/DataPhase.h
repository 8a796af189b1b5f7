#pragma once

#include "framework/diagnostics/Logger.h"
#include "framework/lifecycle/IDataFetcher.h"

#include <vector>

namespace plinth::inline framework {

/// The steps that a scene's data goes through before the scene begins. Each takes the fetchers one at a time.
class DataPhase {
public:
    DataPhase(std::vector<IDataFetcher*> fetchers, CancellationToken token)
        : fetchers(std::move(fetchers)), token(std::move(token)) {}

    /// Every fetcher runs, even after one has failed.
    Task<bool> Fetch() const;
    /// Stops at the first refusal.
    bool Validate() const;
    Task<> Process(Logger logger) const;

private:
    std::vector<IDataFetcher*> fetchers;
    CancellationToken token;
};

}  // namespace plinth::inline framework
