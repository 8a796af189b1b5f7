/*
 * Turns the device's memory into one quality tier, and the tier into effect switches and the
 * engine's mip limit.
 */
#include "framework/lifecycle/PlinthQualitySetting.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/render/gl/Gpu.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

using enum PlinthQualitySetting::Quality;

namespace {

PlinthQualitySetting::Quality TierFor(int memoryMB) {
    // The first bound met wins, so they must stay in falling order: 5900 MB misses 8000 and 6000
    // and gives Medium.
    for (const auto& [leastMB, tier] : {std::pair{8000, VeryHigh}, {6000, High}, {4000, Medium}, {3000, Low}})
        if (memoryMB >= leastMB)
            return tier;
    return VeryLow;
}

}  // namespace

void PlinthQualitySetting::Init() {
    const DeviceFacts& device = Engine::Current().Options().device;
    PreferES3 = device.graphicsApi.starts_with("OpenGL ES 3") ||
                ToLower(device.graphicsDevice).find("adreno") != std::string::npos;

    quality = TierFor(device.memoryMB);
    // Low gets limit 1 and VeryLow 2; from Medium up the limit is left as it is.
    if (quality <= Low)
        Service<Gpu>().mipLimit = quality == Low ? 1 : 2;
    SetQuality(quality);
}

void PlinthQualitySetting::SetQuality(Quality tier) {
    Tree = FlowerTree = Bush = AreaBuilding = true;
    Outline = Shadow = DongRoofTop = tier >= Medium;
    SSAO = SSRR = DOF = Bloom = UPGENLight = TreeOptimize = Car = AreaExtendBuilding = tier >= High;
}

}  // namespace plinth::inline framework
