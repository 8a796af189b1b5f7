#pragma once

#include "data/loading/DanjiFetcherResult.h"
#include "framework/lifecycle/IDataFetcher.h"
#include "framework/lifecycle/IPlinthSessionEndListener.h"

namespace plinth::inline framework {
class IDiagnostic;
class IFrameworkUI;
class IPlinthFramework;
class PlinthDataProvider;
}  // namespace plinth::inline framework

namespace plinth::inline data {

class DanjiAssetBundleHelper;
class NetworkManager;
struct DanjiDefect;

/// Turns the launched complex id into a loaded complex. It fetches before the bundle manager, whose bundles it then
/// processes, and may fetch again after a release.
class DanjiFetcher final : public IDataFetcher, public IPlinthSessionEndListener {
public:
    DanjiFetcher(IPlinthFramework& plinthFramework, DanjiAssetBundleHelper& bundles, IDiagnostic& diagnostics,
                 const NetworkManager& network, const PlinthDataProvider& dataProvider, IFrameworkUI& screens);

    std::string Name() const override { return "DanjiFetcher"; }
    float FetchTime() const override { return fetchTime; }
    /// False when the service reports no success or sends something malformed.
    Task<bool> FetchData(CancellationToken token) override;
    /// Reports the first defect to the service, and to the user in a box whose only button leaves the module.
    bool ValidateData() override;
    /// Instantiates the catalogue and the terrain.
    Task<bool> ProcessData() override;

    /// Null until `FetchData` has succeeded, and after a release.
    DanjiFetcherResult* Result() const { return released ? nullptr : result.get(); }
    /// Destroys the result's objects. Its records last until the next `FetchData`, or as long as this does.
    void Release();
    void OnSessionEnd() override { Release(); }

private:
    std::optional<DanjiDefect> FindDefect();
    void Report(const DanjiDefect& defect);
    void InstantiateCatalogue();
    /// Runs `step` in a span, and keeps its time as a diagnostic value.
    void Measure(const char* spanName, const char* key, const std::function<void()>& step);
    void RecordTime(const char* key, float milliseconds);

    IPlinthFramework& plinthFramework;
    DanjiAssetBundleHelper& bundles;
    IDiagnostic& diagnostics;
    const NetworkManager& network;
    const PlinthDataProvider& dataProvider;
    IFrameworkUI& screens;

    std::unique_ptr<DanjiFetcherResult> result;
    bool released = false;
    float fetchTime = 0;
};

}  // namespace plinth::inline data
