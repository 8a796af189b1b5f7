#pragma once

#include "data/loading/DanjiFetcherResult.h"
#include "data/rest/BaseAPI.h"
#include "engine/async/Cancellation.h"
#include "framework/lifecycle/LaunchOptions.h"

namespace plinth::inline data {

class DanjiAssetBundleHelper;
class NetworkManager;

/// One run of the requests that load a complex.
class DanjiDownload {
public:
    /// The time spent waiting for replies is added to `fetchTime`, in milliseconds.
    DanjiDownload(const NetworkManager& network, DanjiAssetBundleHelper& bundles, const LaunchOptions& options,
                  DanjiFetcherResult& result, float& fetchTime);

    /// Fills the result's records. False when the service reports no success for the complex, its buildings or their
    /// units. Surroundings, decal and interiors are left out when they fail; any other failure fails the task.
    Task<bool> Run(CancellationToken token);

private:
    template <class Start>
    std::invoke_result_t<Start> Timed(const char* spanName, Start start, bool logOnly = false);

    void PrepareBuildings();
    Task<> FetchFacilities();
    Task<bool> FetchUnits();
    void PrepareUnits();
    Task<> FetchListings(std::vector<int> ids);
    Task<> FetchSurroundings();
    Task<> FetchDecal();
    Task<> FetchRoomTypeBundles(CancellationToken token);
    Task<> FetchGroundPlans();

    const NetworkManager& network;
    DanjiAssetBundleHelper& bundles;
    const std::string danjiId;
    const WebViewExtraData app;
    DanjiFetcherResult& result;
    Danji& danji;
    float& fetchTime;
};

}  // namespace plinth::inline data
