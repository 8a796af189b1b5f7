/*
 * Wires the fetching, bundle and network objects around one provider and plays the outer
 * interfaces itself, so a test can run a whole load with no app around it. Load drives the fetcher
 * and the bundle manager in turn. What they show to the user or ask of the app ends up in notices
 * and quit, which tests read afterwards.
 */
#pragma once

#include "data/DataComponents.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiFetcher.h"
#include "data/rest/NetworkManager.h"
#include "framework/diagnostics/IDiagnostic.h"
#include "framework/lifecycle/IFrameworkUI.h"
#include "framework/lifecycle/IPlinthFramework.h"
#include "framework/lifecycle/PlinthDataProvider.h"

namespace plinth {

/// The data layer wired as in the complex scene, with a record of what it asks of the layers around it.
class ComplexSession final : IPlinthFramework, IDiagnostic, IFrameworkUI {
public:
    // The body runs after the members are built. Components are registered here because bundle
    // objects that name them cannot be loaded before that.
    explicit ComplexSession(std::string danjiId, PlinthStage stage = PlinthStage::Dev())
        : provider({.stage = std::move(stage), .danjiId = std::move(danjiId)}) {
        RegisterDataComponents();
        bundles.Initialize();
    }

    /// The whole data phase; false where it would stop.
    Task<bool> Load() {
        // A false step keeps the later ones from starting, while an exception passes on to whoever
        // awaits.
        co_return co_await fetcher.FetchData({}) && co_await bundles.FetchData({}) && fetcher.ValidateData() &&
            co_await fetcher.ProcessData();
    }

    // Needs a successful fetch first, since Result() is null after a failed one.
    Danji& Complex() const { return fetcher.Result()->Danji; }

    // These are built in the order written, and each takes what stands above it, so reordering
    // would hand out unbuilt objects.
    PlinthDataProvider provider;
    NetworkManager network{provider.Stage()};
    AssetBundleManager bundles{provider, {DanjiAssetBundleFetchDescriptor(provider, ProjectConfig::Current())}};
    DanjiAssetBundleHelper helper{ProjectConfig::Current(), bundles};
    DanjiFetcher fetcher{*this, helper, *this, network, provider, *this};

    std::vector<IFrameworkUI::Notice> notices;
    bool quit = false;

private:
    bool IsInitialized() const override { return false; }
    int GetInstanceID() const override { return 1; }
    void Quit() override { quit = true; }
    void AddDiagnosticData(std::string_view, std::string_view) override {}
    void ChangeLoadingProgress(float) override {}
    void OpenRetry(RetryChoices) override {}
    void CloseRetry() override {}
    void OpenErrorExit() override {}
    void OpenMessageBox(Notice notice) override { notices.push_back(std::move(notice)); }
};

}  // namespace plinth
