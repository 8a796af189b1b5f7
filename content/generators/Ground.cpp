#include "content/generators/Generator.h"
#include "content/kit/Painter.h"

namespace plinth::content {
namespace {

/// Opaque in the middle, and gone at a rounded square just inside the edge.
Color EdgeFade(Vec2 uv) {
    constexpr float FadeFrom = 0.72f, FadeTo = 0.995f, Squareness = 6;
    const Vec2 offset = glm::pow(glm::abs(2.f * uv - 1.f), Vec2(Squareness));
    return {SmoothStep(1, 0, InverseLerp(FadeFrom, FadeTo, std::pow(offset.x + offset.y, 1 / Squareness)))};
}

float Lawn(Vec2 uv) {
    const Noise drifts{.seed = 1, .cells = {4, 4}, .octaves = 4}, tufts{.seed = 2, .cells = {128, 128}};
    return 0.5f + (drifts(uv) - 0.5f) + 0.6f * (tufts(uv) - 0.5f);
}

/// Slabs in a running bond, each of its own shade.
float Paving(Vec2 uv) {
    constexpr int Columns = 64, Rows = 128;
    constexpr float Joint = 0.125f;
    const int row = FloorToInt(uv.y * Rows);
    const Vec2 slab(uv.x * Columns + 0.5f * float(row % 2), uv.y * Rows);
    const Vec2 within = glm::fract(slab);

    const bool inJoint = within.x < Joint / 2 || within.y < Joint;
    return inJoint ? 0.15f : 0.4f + 0.3f * Scatter(3, FloorToInt(slab.x) % Columns, row);
}

float Asphalt(Vec2 uv) {
    const Noise wear{.seed = 4, .cells = {6, 6}}, grit{.seed = 5, .cells = {256, 256}, .octaves = 2};
    return 0.5f + 0.5f * (wear(uv) - 0.5f) + 0.5f * (grit(uv) - 0.5f);
}

/// Level land for a complex without terrain: in centimetres and turned half way round, like any tile.
Mesh DefaultTile() {
    constexpr float Half = 80000;
    return {{{Half, 0, Half}, {Half, 0, -Half}, {-Half, 0, Half}, {-Half, 0, -Half}},
            {0, 1, 2, 2, 1, 3},
            {{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
}

void GenerateGround(BundleWriter& bundle) {
    const Paint detail = [](Vec2 uv) { return Color{Lawn(uv), Paving(uv), Asphalt(uv)}; };
    bundle.AddImage("ground/detail.jpg", Painter({1024, 1024}, detail).ToImage());
    bundle.AddImage("ground/edge_fade.png", Painter({128, 128}, EdgeFade).ToImage(PixelFormat::R8));

    const Paint land =
        Mottled({.seed = 6, .cells = {12, 12}, .octaves = 4}, Color::Hex(0xC5D2B2), Color::Hex(0xE0E0D0));
    bundle.AddImage("ground/default_land.jpg", Painter({256, 256}, land).ToImage());
    bundle.AddMesh("ground/DefaultGIS", DefaultTile());
}

const Generator ground("ground", GenerateGround);

}  // namespace
}  // namespace plinth::content
