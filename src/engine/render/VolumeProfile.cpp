/*
 * Maps the post-processing effects to named fields and loads a profile from JSON through that same
 * mapping.
 */
#include "engine/render/VolumeProfile.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace plinth::inline engine {

void Bloom::Describe(Fields& fields) {
    fields("active", active);
    fields("threshold", threshold);
    fields("intensity", intensity);
}

void DepthOfField::Describe(Fields& fields) {
    fields("active", active);
    fields("start", start);
    fields("end", end);
    fields("radius", radius);
}

VolumeProfilePtr VolumeProfile::Load(AssetSource& source, const std::string& path) {
    auto profile = std::make_shared<VolumeProfile>();
    Fields fields;
    // The fields are bound to the new profile before ReadFrom, which fills it in place through
    // them.
    fields("bloom", profile->bloom);
    fields("depthOfField", profile->depthOfField);
    fields.ReadFrom({source.ReadJson(path), source, path});
    return profile;
}

}  // namespace plinth::inline engine
