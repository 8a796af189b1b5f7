#pragma once

#include "data/rest/BaseAPI.h"
#include "framework/lifecycle/PlinthStage.h"

#include <vector>

namespace plinth::inline data {

/// The endpoint of the screens' texts.
class StringTableAPI : public BaseAPI {
public:
    explicit StringTableAPI(const PlinthStage& stage) : BaseAPI(stage.API) {}

    /// The lines of the table.
    Task<std::vector<std::string>> GetStringTable() const;
};

}  // namespace plinth::inline data
