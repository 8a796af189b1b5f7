#pragma once

#include "engine/render/PropertyId.h"
#include "engine/render/RenderState.h"
#include "engine/render/Texture.h"
#include "engine/util/Revision.h"

#include <optional>
#include <span>
#include <vector>

namespace plinth::inline engine {

class AssetSource;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its properties, keywords and state; see docs/rendering.md. It needs no graphics context.
/// A property that is not set has the shader's default when drawn, and reads as zero, white or null here; so does a
/// texture that has been destroyed. A `Ref` to a material keeps its identity, so it can be a key, and tests false once
/// the material is destroyed; a copy is a material of its own.
class Material : public TrackedAsset {
public:
    /// The name of a file in assets/shaders, without ".glsl".
    explicit Material(std::string shader = "lit");

    /// Renderers no longer draw with it, and `Ref`s to it test false.
    void Destroy() { MarkDestroyed(); }

    /// From a JSON file. A texture that cannot be loaded is logged and left out.
    static MaterialPtr Load(AssetSource& source, const std::string& path);

    /// A copy with the same name.
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    /// The name of a renderer's own copy: the authored name, a blank and `InstanceMark`, which is added only once.
    static std::string InstanceName(const std::string& authored);
    static constexpr std::string_view InstanceMark = "(Instance)";

    const std::string& Shader() const { return shader; }
    void SetShader(std::string value);

    /// Whether it has been set, in the material's file or since.
    bool HasProperty(PropertyId id) const;
    /// Whether its shader declares it, set or not. A shader that cannot be read declares nothing.
    bool ShaderHasProperty(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value)); }
    Vec4 GetVector(PropertyId id) const { return FindVector(id).value_or(Vec4(0)); }
    void SetVector(PropertyId id, Vec4 value);
    Color GetColor(PropertyId id = property::BaseColor) const;
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor(property::BaseColor, value); }

    TexturePtr GetTexture(PropertyId id = property::BaseMap) const;
    void SetTexture(PropertyId id, TexturePtr texture);
    /// Shaders get scale and offset as the `vec4` named after the texture, with "_ST" added.
    Vec2 GetTextureScale(PropertyId id = property::BaseMap) const;
    void SetTextureScale(PropertyId id, Vec2 scale);
    Vec2 GetTextureOffset(PropertyId id = property::BaseMap) const;
    void SetTextureOffset(PropertyId id, Vec2 offset);

    /// Sorted. Each is a macro in the shader.
    const std::vector<std::string>& Keywords() const { return keywords; }
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// Sets blend, depth writing and queue to the usual values of an opaque or an alpha-blended surface.
    void SetTransparent(bool transparent);

    /// Whether its shader discards fragments, so that passes which draw only depth must run it too.
    bool HasHoles() const { return hasHoles; }

    /// Whether it is a layer of paint that a mask leaves mostly empty.
    bool IsMasked() const { return masked; }

    std::optional<Vec4> FindVector(PropertyId id) const;
    Texture* FindTexture(PropertyId id) const;
    /// Equal for materials with the same shader and keywords, which share their programs.
    std::size_t VariantId() const { return variantId; }
    /// Moves on, to a value that no other material has had, whenever a setter changes the shader, a keyword or a
    /// property, so that what was made from it can tell that it is still current. The state and queue are left out,
    /// and the pixels of its textures have revisions of their own.
    std::uint64_t Revision() const { return revision; }
    /// By property, including those whose texture has been destroyed.
    std::span<const std::pair<PropertyId, TexturePtr>> Textures() const { return textures; }

    std::string name;
    RenderState state;
    int queue = render_queue::Opaque;

private:
    Vec4 Tiling(PropertyId texture) const;
    void UpdateVariantId();

    std::string shader;
    std::vector<std::string> keywords;
    std::size_t variantId = 0;
    std::uint64_t revision = NextRevision();
    bool hasHoles = false;
    bool masked = false;
    std::vector<std::pair<PropertyId, Vec4>> vectors;
    std::vector<std::pair<PropertyId, TexturePtr>> textures;
};

}  // namespace plinth::inline engine
