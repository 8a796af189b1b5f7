/*
 * Builds the REST clients from one stage and holds them as constants for as long as the manager
 * lives.
 */
#pragma once

#include "data/rest/DanjiAPI.h"
#include "data/rest/DanjiAPIV2.h"
#include "data/rest/DanjiItemAPI.h"
#include "data/rest/StringTableAPI.h"
#include "framework/lifecycle/IManager.h"

namespace plinth::inline data {

/// The REST clients of a stage.
class NetworkManager : public IManager {
public:
    explicit NetworkManager(const PlinthStage& stage)
        : DanjiAPI(stage), DanjiItemAPI(stage), DanjiAPIV2(stage), StringTableAPI(stage) {}

    // Each member has the name of its class and hides it in this scope, hence the qualified types.
    const plinth::DanjiAPI DanjiAPI;
    const plinth::DanjiItemAPI DanjiItemAPI;
    const plinth::DanjiAPIV2 DanjiAPIV2;
    const plinth::StringTableAPI StringTableAPI;
};

}  // namespace plinth::inline data
