#pragma once

namespace plinth::inline framework {

/// The effects and details that this device can afford. Use `Service<PlinthQualitySetting>()`.
struct PlinthQualitySetting {
    enum class Quality { VeryLow, Low, Medium, High, VeryHigh };

    /// Fixes the tier, the switches and the engine's texture limit from the device's memory.
    void Init();
    /// Sets the switches as that tier has them; `quality` stays.
    void SetQuality(Quality tier);

    Quality quality = Quality::High;
    bool PreferES3 = false;
    bool SSAO = true;
    bool SSRR = true;
    bool DOF = true;
    bool Bloom = true;
    bool Outline = true;
    bool Shadow = true;
    /// The screen-space lighting effect and the lights of interiors.
    bool UPGENLight = true;
    bool Tree = true;
    bool FlowerTree = true;
    bool Bush = true;
    /// On for the high tiers, whatever the name suggests; its readers allow for that.
    bool TreeOptimize = false;
    bool Car = true;
    bool AreaBuilding = true;
    bool AreaExtendBuilding = true;
    bool DongRoofTop = true;
};

}  // namespace plinth::inline framework
