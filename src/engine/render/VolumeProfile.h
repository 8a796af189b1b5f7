#pragma once

#include <memory>
#include <optional>
#include <string>

namespace plinth::inline engine {

class AssetSource;
class Fields;

/// Makes the brightest parts of the picture, such as lit windows, glow.
struct Bloom {
    void Describe(Fields& fields);

    bool active = true;
    /// The sRGB value at which a pixel begins to glow. Sunlit white stays below the default.
    float threshold = 0.97f;
    float intensity = 0.6f;
};

/// Blurs what is far away: nothing up to `start`, everything from `end`.
struct DepthOfField {
    void Describe(Fields& fields);

    bool active = true;
    float start = 200;
    float end = 400;
    /// In pixels of a picture 960 high.
    float radius = 2;
};

/// The post-processing effects of a volume.
struct VolumeProfile {
    static std::shared_ptr<VolumeProfile> Load(AssetSource& source, const std::string& path);

    std::optional<Bloom> bloom;
    std::optional<DepthOfField> depthOfField;
};

using VolumeProfilePtr = std::shared_ptr<VolumeProfile>;

}  // namespace plinth::inline engine
