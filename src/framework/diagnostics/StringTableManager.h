#pragma once

#include "framework/diagnostics/StringTable.h"
#include "framework/lifecycle/IDataFetcher.h"
#include "framework/lifecycle/IManager.h"

#include <functional>
#include <vector>

namespace plinth::inline framework {

/// Fills `Service<StringTable>()` from assets/StringTable.csv.
void LoadBuiltInStringTable();

/// Keeps `Service<StringTable>()` filled: with the built-in table at first, then with the server's if that is sound.
class StringTableManager : public IManager, public IDataFetcher {
public:
    /// Gets the lines of the server's table.
    using Download = std::function<Task<std::vector<std::string>>()>;

    explicit StringTableManager(Download download) : download(std::move(download)) {}

    void Initialize() override;
    void End(bool forRelease) override;

    std::string Name() const override { return "StringTableManager"; }
    float FetchTime() const override { return fetchTime; }
    Task<bool> FetchData(CancellationToken token) override;
    bool ValidateData() override { return true; }
    Task<bool> ProcessData() override { co_return true; }

private:
    Download download;
    float fetchTime = 0;
};

}  // namespace plinth::inline framework
