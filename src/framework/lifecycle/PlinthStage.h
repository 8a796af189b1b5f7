#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// One deployment of the back end, with the addresses that every request is built from. The hosts come from the
/// "hosts" settings. A default stage, which a launch without "stage" has, is empty and equals no other.
struct PlinthStage {
    std::string StageString;
    /// The CDN of the asset bundles; like the others, without a trailing slash.
    std::string AssetBundleEndPoint;
    /// The host of the pages shown in web views.
    std::string SpHost;
    std::string API;
    std::string APIV2;

    static PlinthStage Dev();
    static PlinthStage Preview();
    static PlinthStage Release();
    static PlinthStage Prod();
    static std::array<PlinthStage, 4> List();
    /// Ignores case. An unknown name gives `Prod`, with a warning.
    static PlinthStage From(std::string_view name);

    /// Stages are the same when their names are.
    bool operator==(const PlinthStage& other) const { return StageString == other.StageString; }
};

}  // namespace plinth::inline framework
