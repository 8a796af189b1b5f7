/*
 * Keeps the shared string table filled from two sources. The built-in texts go in at
 * initialization, and a later fetch swaps in the downloaded ones once they have parsed and hold at
 * least one text. A fetch that fails in any of these steps loads the built-in table again.
 */
#include "framework/diagnostics/StringTableManager.h"

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "framework/diagnostics/StopWatch.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

void LoadBuiltInStringTable() {
    Service<StringTable>() = StringTable(SplitLines(BuiltInAssets().Read("StringTable.csv")));
}

void StringTableManager::Initialize() {
    LoadBuiltInStringTable();
}

void StringTableManager::End(bool) {
    Service<StringTable>() = {};
}

Task<bool> StringTableManager::FetchData(CancellationToken) {
    fetchTime = 0;
    StopWatchInstance span = StopWatch::Start("StringTableAPI.GetStringTable");
    try {
        // Parsed into a local first, so a download or parse that throws leaves the table in use as
        // it was.
        StringTable remote(co_await download());
        // An empty reply, or a proxy's error page, would turn every caption into its key.
        if (remote.Empty())
            throw std::runtime_error("the reply holds no texts");
        Service<StringTable>() = std::move(remote);
    } catch (const std::exception& error) {
        GetLogger().WriteWarning("Using the built-in string table: {}", error.what());
        LoadBuiltInStringTable();
    }
    fetchTime = span.End();
    // True after a fallback too, so `DataPhase::Fetch` does not count a failed download as
    // incomplete data.
    co_return true;
}

}  // namespace plinth::inline framework
