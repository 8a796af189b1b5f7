#pragma once

#include <cstddef>
#include <utility>

namespace plinth::inline engine {

/// Owns the name of an OpenGL object. It may be dropped at any time, with or without a context, and may outlive the
/// engine: it then reads as empty, so its owner uploads again.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { Swap(other); }
    GlObject& operator=(GlObject other) noexcept {
        Swap(other);
        return *this;
    }
    ~GlObject();

    unsigned Name() const { return name; }
    explicit operator bool() const { return generation == currentGeneration; }

    /// Deletes the objects dropped since the last call, and says whether there were any. Needs the context.
    static bool DeleteDropped();
    /// Empties every handle. The objects are deleted if there still is a context; otherwise they went with it.
    static void DeleteAll();

private:
    void Swap(GlObject& other) {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        std::swap(generation, other.generation);
    }

    static inline unsigned currentGeneration = 1;

    Kind kind = Kind::Buffer;
    unsigned name = 0;
    unsigned generation = 0;
};

}  // namespace plinth::inline engine
