#pragma once

#include "engine/canvas/draw/CanvasMesh.h"
#include "engine/canvas/draw/MaskClip.h"
#include "engine/render/RenderState.h"
#include "engine/render/gl/GeometryBuffer.h"

namespace plinth::inline engine {

class Gpu;
class ShaderProgram;

/// The meshes of a canvas joined into one buffer. It is told the whole canvas every frame, and copies only the meshes
/// that differ from the frame before.
class CanvasBatch {
public:
    void Begin();
    /// `version` must differ between any two meshes that do. `clip` may be null.
    void Add(const CanvasMesh& mesh, std::uint64_t version, const Mat4& localToWorld, Color tint, const MaskClip* clip);
    void End();

    bool Empty() const { return vertices.empty(); }
    const Bounds& WorldBounds() const { return bounds; }
    std::size_t DrawCalls() const { return runs.size(); }
    /// Whether a plain, opaque rectangle lies over all of `area`.
    bool Covers(const Rect& area) const;
    void Draw(Gpu& gpu, const Mat4& worldToClip, const RenderState& state);

private:
    /// How a mesh was last copied.
    struct Entry {
        std::uint64_t version = 0;
        std::size_t firstVertex = 0;
        Color tint;
        Mat4 localToWorld;

        bool operator==(const Entry&) const = default;
        /// The same mesh, copied to the same vertices and placed the same, whatever its tint.
        bool SamePlace(const Entry& other) const {
            return version == other.version && firstVertex == other.firstVertex && localToWorld == other.localToWorld;
        }
    };

    /// Quads that one call draws.
    struct Run {
        std::size_t firstVertex = 0, vertexCount = 0;
        std::shared_ptr<Texture> texture;
        std::optional<MaskClip> clip;
    };

    void Copy(const CanvasMesh& mesh, const Entry& entry);
    void Recolour(const CanvasMesh& mesh, const Entry& entry);
    void ExtendRun(const CanvasMesh& mesh, const MaskClip* clip);
    void Upload(Gpu& gpu);
    ShaderProgram* ProgramFor(Gpu& gpu, const Run& run);

    std::vector<Entry> entries;
    std::vector<Bounds> entryBounds;
    std::vector<CanvasVertex> vertices;
    std::vector<Run> runs;
    std::size_t entryCount = 0, vertexCount = 0;
    Bounds bounds;

    bool uploaded = false;
    std::vector<std::uint32_t> indices;
    GeometryBuffer buffer;
    /// By whether a run has a picture, and whether a mask.
    ShaderProgram* programs[2][2] = {};
};

}  // namespace plinth::inline engine
