/*
 * Holds a shader's name, keywords and property values, with two numbers that tell users of a
 * material what has changed. The variant stands for shader and keywords together and is looked up
 * again when either is set; the revision moves with property values as well. Properties live in
 * two lists searched from the front: one of vectors, which also carry floats, colours and texture
 * tiling, and one of textures.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/gl/ShaderSource.h"

#include <algorithm>
#include <fmt/format.h>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace plinth::inline engine {
namespace {

// Null when there is no such entry. The pointer leads into the vector, so adding an entry can
// invalidate it.
template <class Entries>
auto* Find(Entries& entries, PropertyId id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](auto& entry) { return entry.first == id; });
    return found == entries.end() ? nullptr : &found->second;
}

template <class T>
void Assign(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, T value) {
    if (T* existing = Find(entries, id))
        *existing = std::move(value);
    else
        entries.emplace_back(id, std::move(value));
}

/// The uniforms outside blocks that a shader's files declare, whatever the keywords; read once per shader.
const std::unordered_set<std::size_t>& DeclaredProperties(const std::string& shader) {
    // The lock is held while reading too, so no thread sees a half-filled set. References into an
    // unordered_map survive later insertions, which lets the caller use the result after the lock
    // is released.
    static std::mutex lock;
    static std::unordered_map<std::string, std::unordered_set<std::size_t>> declared;
    const std::scoped_lock locked(lock);
    const auto [slot, isNew] = declared.try_emplace(shader);
    if (!isNew)
        return slot->second;
    try {
        const auto read = [](const std::string& path) { return BuiltInAssets().Read("shaders/" + path); };
        std::istringstream lines(ShaderSource(shader + ".glsl", read).Text());
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string uniform, type, names;
            words >> uniform >> type;
            if (uniform != "uniform" || line.find('{') != std::string::npos)
                continue;
            // From "uniform vec4 _Tint, _Rows[4];" this takes the part after the type, and the
            // loop yields _Tint and _Rows.
            std::getline(words, names, ';');
            for (std::size_t start = 0; start < names.size();) {
                const std::size_t end = std::min(names.find(',', start), names.size());
                std::string item = names.substr(start, end - start);
                item.erase(0, item.find_first_not_of(' '));
                item = item.substr(0, item.find_first_of(" [="));
                if (!item.empty())
                    slot->second.insert(PropertyId(item).Index());
                start = end + 1;
            }
        }
    } catch (const std::runtime_error&) {
        // Drawing reports it. Without an engine to read from, it is asked again later.
        declared.erase(slot);
        static const std::unordered_set<std::size_t> none;
        return none;
    }
    return slot->second;
}

PropertyId TilingOf(PropertyId texture) {
    return texture.Name() + "_ST";
}

}  // namespace

Material::Material(std::string shader) : shader(std::move(shader)) {
    UpdateVariantId();
}

void Material::SetShader(std::string value) {
    shader = std::move(value);
    UpdateVariantId();
    revision = NextRevision();
}

// A texture set to null or destroyed since still counts here, though it reads as null.
bool Material::HasProperty(PropertyId id) const {
    return Find(vectors, id) || Find(textures, id);
}

bool Material::ShaderHasProperty(PropertyId id) const {
    return DeclaredProperties(shader).contains(id.Index());
}

std::string Material::InstanceName(const std::string& authored) {
    const std::string mark = fmt::format(" {}", InstanceMark);
    return authored.ends_with(mark) ? authored : authored + mark;
}

std::optional<Vec4> Material::FindVector(PropertyId id) const {
    const Vec4* value = Find(vectors, id);
    return value ? std::optional(*value) : std::nullopt;
}

void Material::SetVector(PropertyId id, Vec4 value) {
    // Fades and pulses set the same value again in many frames, and every cache of what the material draws would be
    // made again for each.
    if (Vec4* existing = Find(vectors, id); existing && *existing == value)
        return;
    Assign(vectors, id, value);
    revision = NextRevision();
}

Color Material::GetColor(PropertyId id) const {
    const Vec4 value = FindVector(id).value_or(Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

// Lends the texture without sharing ownership, unlike GetTexture, so the pointer is good only
// while something else, such as this entry, holds it.
Texture* Material::FindTexture(PropertyId id) const {
    const TexturePtr* texture = Find(textures, id);
    return texture && *texture && !(*texture)->IsDestroyed() ? texture->get() : nullptr;
}

TexturePtr Material::GetTexture(PropertyId id) const {
    const TexturePtr* texture = Find(textures, id);
    return texture && *texture && !(*texture)->IsDestroyed() ? *texture : nullptr;
}

void Material::SetTexture(PropertyId id, TexturePtr texture) {
    if (const TexturePtr* existing = Find(textures, id); existing && *existing == texture)
        return;
    Assign(textures, id, std::move(texture));
    revision = NextRevision();
}

Vec4 Material::Tiling(PropertyId texture) const {
    return FindVector(TilingOf(texture)).value_or(Vec4(1, 1, 0, 0));
}

Vec2 Material::GetTextureScale(PropertyId id) const {
    return Vec2(Tiling(id));
}

// Scale and offset share one vector, so each setter reads the other half back first: a scale of 2
// by 3 on an unset texture stores (2, 3, 0, 0).
void Material::SetTextureScale(PropertyId id, Vec2 scale) {
    SetVector(TilingOf(id), {scale, GetTextureOffset(id)});
}

Vec2 Material::GetTextureOffset(PropertyId id) const {
    const Vec4 tiling = Tiling(id);
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(PropertyId id, Vec2 offset) {
    SetVector(TilingOf(id), {GetTextureScale(id), offset});
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (HasKeyword(keyword) == enabled)
        return;

    // Inserting in sorted order makes the list independent of the order of calls, so the same
    // keywords come to the same variant.
    if (enabled)
        keywords.emplace(std::lower_bound(keywords.begin(), keywords.end(), keyword), keyword);
    else
        std::erase(keywords, keyword);
    // Kept as flags so that asking needs no search through the keywords; a mask implies holes.
    masked = HasKeyword("_USEMASK");
    hasHoles = masked || HasKeyword("_ALPHATEST_ON") || HasKeyword("_DITHER");
    UpdateVariantId();
    revision = NextRevision();
}

// A blended surface writes no depth, since it would otherwise hide what is drawn behind it later.
// No keyword changes, so the variant stays the same.
void Material::SetTransparent(bool transparent) {
    state.blend = transparent ? Blend::Alpha : Blend::Opaque;
    state.depthWrite = !transparent;
    queue = transparent ? render_queue::Transparent : render_queue::Opaque;
}

void Material::UpdateVariantId() {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::size_t> ids;

    const std::lock_guard lock(mutex);
    // The size is taken before the insertion, so new combinations get 0, 1, 2 and so on, while a
    // known one keeps its number. All materials share the table, hence the lock.
    variantId = ids.try_emplace(fmt::format("{} {}", shader, fmt::join(keywords, " ")), ids.size()).first->second;
}

}  // namespace plinth::inline engine
