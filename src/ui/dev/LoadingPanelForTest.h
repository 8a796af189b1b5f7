#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace plinth::inline engine {
class Text;
}

namespace plinth::inline framework {
class IDataFetcher;
}

namespace plinth::inline ui {

class DevManager;

/// Shows, in debug mode, how long each of the scene's data fetchers took, and loading as a whole.
class LoadingPanelForTest : public Component {
public:
    void Construct(const std::vector<IDataFetcher*>& dataFetchers, const DevManager& devManager);

private:
    struct Row {
        const IDataFetcher* fetcher;
        Ref<Text> time;
    };

    void Start() override;
    void Update() override;
    void ShowRoot(bool show);

    std::vector<Row> rows;
    bool completed = false;
};

}  // namespace plinth::inline ui
