#pragma once

#include <string>
#include <string_view>

namespace plinth::inline engine {

/// The name of a shader uniform as a small number. Making one costs a hash look-up, so code that runs for every draw
/// keeps its ids in constants.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    std::size_t Index() const { return index; }
    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    std::size_t index;
};

/// Properties that most shaders have.
namespace property {
inline const PropertyId BaseColor{"_BaseColor"}, BaseMap{"_BaseMap"};
/// The colour and the picture of older materials, and the colour of deep water, which has no `BaseColor`.
inline const PropertyId Color{"_Color"}, MainTex{"_MainTex"}, ColorDeep{"_ColorDeep"};
}  // namespace property

}  // namespace plinth::inline engine
