#pragma once

#include "engine/math/Vector.h"
#include "engine/render/PropertyId.h"
#include "engine/render/gl/GlObject.h"

#include <optional>
#include <span>
#include <vector>

namespace plinth::inline engine {

class ShaderSource;

/// A linked vertex and fragment shader, with a table of its uniforms.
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
    ShaderProgram(const ShaderSource& source, std::span<const std::string> keywords);

    unsigned Name() const { return object.Name(); }
    std::span<const Uniform> Uniforms() const { return uniforms; }
    Uniform* Find(PropertyId id) {
        return id.Index() < slots.size() && slots[id.Index()] >= 0 ? &uniforms[slots[id.Index()]] : nullptr;
    }

private:
    void ListUniforms(const ShaderSource& source);

    GlObject object{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    /// For each property id, its place in `uniforms` or -1.
    std::vector<int> slots;
};

}  // namespace plinth::inline engine
