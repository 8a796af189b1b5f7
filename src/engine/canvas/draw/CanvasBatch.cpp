/*
 * Gathers a canvas's meshes into one list of world-space vertices and draws it in runs that share
 * a picture and a clip. A frame goes through Begin, Add for the meshes in drawing order, End and
 * then Draw. Entries and vertices survive Begin, so that Add can compare a mesh with what stood at
 * the same index last frame, and skip, recolour or copy it. Runs are rebuilt each frame, while the
 * upload waits for Draw and happens when vertices were written.
 */
#include "engine/canvas/draw/CanvasBatch.h"

#include "engine/Engine.h"
#include "engine/canvas/text/DistanceField.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/gl/Gpu.h"

namespace plinth::inline engine {
namespace {

const PropertyId WorldToClipId{"_WorldToClip"}, GlyphsId{"_Glyphs"}, GlyphScaleId{"_GlyphScale"}, PictureId{"_Picture"},
    WorldToMaskId{"_WorldToMask"}, MaskBoxId{"_MaskBox"}, MaskBoundsId{"_MaskBounds"};

// Neighbouring fields travel together. Locations 4 to 6 belong to instancing.
constexpr VertexAttribute VertexLayout[] = {{0, 3, offsetof(CanvasVertex, position)},
                                            {1, 4, offsetof(CanvasVertex, color)},
                                            {2, 4, offsetof(CanvasVertex, uv)},
                                            {3, 2, offsetof(CanvasVertex, halfSize)},
                                            {7, 4, offsetof(CanvasVertex, radius)}};

// Also turns a run's first vertex into its first index: vertex 8 gives index 12.
constexpr std::size_t IndexCount(std::size_t vertexCount) {
    return vertexCount / 4 * 6;
}

bool QuadCovers(std::span<const CanvasVertex> quad, const Rect& area) {
    // Scaling a canvas to the screen rounds.
    constexpr float Tolerance = 0.25f;
    constexpr Vec2 Outwards[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

    for (std::size_t i = 0; i < quad.size(); ++i) {
        // How far the corner lies outside the area's matching corner, in the order bottom left,
        // top left, top right, bottom right. For an area from 0 to 100, a left corner at 0.2 gives
        // -0.2 and passes, while one at 0.3 fails.
        const Vec2 beyond = (Vec2(quad[i].position) - area.Center()) * Outwards[i] - area.Size() / 2.f;
        if (quad[i].paint != float(Paint::Flat) || quad[i].color.a < 1 || !(std::min(beyond.x, beyond.y) > -Tolerance))
            return false;
    }
    return true;
}

}  // namespace

void CanvasBatch::Begin() {
    entryCount = vertexCount = 0;
    runs.clear();
}

void CanvasBatch::Add(const CanvasMesh& mesh, std::uint64_t version, const Mat4& localToWorld, Color tint,
                      const MaskClip* clip) {
    // An empty mesh takes no entry, so a graphic that turns empty shifts the later ones, which are
    // then compared with other meshes' entries.
    if (mesh.vertices.empty())
        return;

    if (entryCount == entries.size()) {
        entries.emplace_back();
        entryBounds.emplace_back();
    }
    const Entry entry{version, vertexCount, tint, localToWorld};
    // The first vertex is part of the comparison: if an earlier mesh grows from 4 vertices to 8,
    // those after it are copied again although they did not change.
    if (const Entry& last = entries[entryCount]; last.tint != tint && last.SamePlace(entry))
        Recolour(mesh, entry);
    else if (last != entry)
        Copy(mesh, entry);

    ExtendRun(mesh, clip);
    ++entryCount;
    vertexCount += mesh.vertices.size();
}

void CanvasBatch::Copy(const CanvasMesh& mesh, const Entry& entry) {
    // Grows but does not shrink here, because the tail still holds last frame's vertices, which
    // later meshes may reuse.
    vertices.resize(std::max(vertices.size(), vertexCount + mesh.vertices.size()));
    CanvasVertex* target = &vertices[vertexCount];
    const Vec3 right = entry.localToWorld[0], up = entry.localToWorld[1], origin = entry.localToWorld[3];
    Bounds covered{Vec3(Infinity), Vec3(-Infinity)};
    for (CanvasVertex vertex : mesh.vertices) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.color = vertex.color * entry.tint;
        covered.Encapsulate(vertex.position);
        *target++ = vertex;
    }

    entries[entryCount] = entry;
    entryBounds[entryCount] = covered;
    uploaded = false;
}

// A fading graphic changes only its tint, frame after frame: its corners stay where they were.
void CanvasBatch::Recolour(const CanvasMesh& mesh, const Entry& entry) {
    CanvasVertex* target = &vertices[vertexCount];
    for (const CanvasVertex& vertex : mesh.vertices)
        (target++)->color = vertex.color * entry.tint;

    // Positions stay, so the entry's bounds still hold.
    entries[entryCount].tint = entry.tint;
    uploaded = false;
}

void CanvasBatch::ExtendRun(const CanvasMesh& mesh, const MaskClip* clip) {
    const auto fits = [&](const Run& run) {
        // A run without a picture takes in the first that comes: a box, picture A and text share
        // one run, and picture B opens the next. Joining just the last run keeps the drawing
        // order.
        return (clip ? run.clip == *clip : !run.clip) && (!mesh.texture || !run.texture || run.texture == mesh.texture);
    };
    if (runs.empty() || !fits(runs.back()))
        runs.push_back({.firstVertex = vertexCount, .clip = clip ? std::optional(*clip) : std::nullopt});

    runs.back().vertexCount += mesh.vertices.size();
    if (mesh.texture)
        runs.back().texture = mesh.texture;
}

void CanvasBatch::End() {
    // Cuts off what last frame had beyond this one. That alone needs no upload, since the runs do
    // not reach there.
    entries.resize(entryCount);
    entryBounds.resize(entryCount);
    vertices.resize(vertexCount);

    bounds = entryBounds.empty() ? Bounds() : entryBounds.front();
    for (const Bounds& covered : entryBounds)
        bounds.Encapsulate(covered);
}

bool CanvasBatch::Covers(const Rect& area) const {
    for (const Run& run : runs) {
        // Masked runs are passed over, as the mask may cut a quad short.
        for (std::size_t first = 0; !run.clip && first < run.vertexCount; first += 4) {
            if (QuadCovers(std::span(vertices).subspan(run.firstVertex + first, 4), area))
                return true;
        }
    }
    return false;
}

void CanvasBatch::Upload(Gpu& gpu) {
    // Indices do not depend on what the quads show, so they are kept and merely extended: 12 of
    // them serve 2 quads, and the next quad starts at vertex 8 with 8, 9, 10, 8, 10, 11.
    for (auto first = std::uint32_t(indices.size() / 6 * 4); first < vertices.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    gpu.Upload(buffer, VertexLayout, vertices, std::span(indices).first(IndexCount(vertices.size())));
    uploaded = true;
}

ShaderProgram* CanvasBatch::ProgramFor(Gpu& gpu, const Run& run) {
    ShaderProgram*& program = programs[bool(run.texture)][bool(run.clip)];
    // A null result is not remembered: Draw skips the run, and the next draw asks for the program
    // again.
    if (!program) {
        std::vector<std::string> keywords;
        if (run.texture)
            keywords.emplace_back("PICTURE");
        if (run.clip)
            keywords.emplace_back("MASKED");
        program = gpu.Program("canvas", keywords);
    }
    return program;
}

void CanvasBatch::Draw(Gpu& gpu, const Mat4& worldToClip, const RenderState& state) {
    if (Empty())
        return;
    if (!uploaded)
        Upload(gpu);

    Texture& glyphs = Service<GlyphAtlas>().GetTexture();
    gpu.SetState(state);
    for (const Run& run : runs) {
        ShaderProgram* program = ProgramFor(gpu, run);
        if (!program)
            continue;

        gpu.Use(*program);
        gpu.Set(WorldToClipId, worldToClip);
        gpu.Set(GlyphScaleId, Vec4(1.f / Vec2(glyphs.Size()), 2 * DistanceField::Spread, 0));
        gpu.SetTexture(GlyphsId, &glyphs);
        if (run.texture)
            gpu.SetTexture(PictureId, run.texture.get());
        if (run.clip) {
            gpu.Set(WorldToMaskId, run.clip->worldToMask);
            gpu.Set(MaskBoxId, Vec4(run.clip->halfSize, run.clip->radius, 0));
            gpu.Set(MaskBoundsId, Vec4(run.clip->bounds.min, run.clip->bounds.max));
        }
        gpu.Draw(buffer, IndexCount(run.firstVertex), IndexCount(run.vertexCount));
    }
}

}  // namespace plinth::inline engine
