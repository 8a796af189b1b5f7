#pragma once

#include "engine/math/Vector.h"
#include "engine/render/PropertyId.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plinth::inline engine {

class ShaderSource;

/// A linked vertex and fragment shader, with a table of its uniforms. It can give back the driver's memory while it is
/// not drawn, and is linked again when next used.
class ShaderProgram {
public:
    /// A uniform outside any block.
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        /// The texture unit of a sampler, and otherwise negative.
        int unit = -1;
        Vec4 defaultValue;
        std::optional<Vec4> current;
    };

    /// Leaves the program in use. Throws `GraphicsError` with the compiler's log.
    ShaderProgram(std::shared_ptr<const ShaderSource> source, std::vector<std::string> keywords);

    unsigned Name() const { return object.Name(); }
    /// False once released, or after the context was lost.
    bool IsLinked() const { return bool(object); }
    /// Links again what `Release` let go, and leaves the program in use.
    void Link();
    /// Frees the driver's copy, which holds a megabyte or more even for a small shader. Needs no context.
    void Release();

    /// The frame in which `Gpu` last made it the one in use.
    std::uint64_t usedInFrame = 0;

    std::span<const Uniform> Uniforms() const { return uniforms; }
    Uniform* Find(PropertyId id) {
        return id.Index() < slots.size() && slots[id.Index()] >= 0 ? &uniforms[slots[id.Index()]] : nullptr;
    }

private:
    void ListUniforms();

    std::shared_ptr<const ShaderSource> source;
    std::vector<std::string> keywords;
    GlObject object;
    std::vector<Uniform> uniforms;
    /// For each property id, its place in `uniforms` or -1.
    std::vector<int> slots;
};

}  // namespace plinth::inline engine
