#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"
#include "tests/support/EngineTest.h"

namespace plinth {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

MATCHER_P(Shows, expected, "") {
    *result_listener << arg.ToHex() << " with alpha " << arg.a << " is not " << expected.ToHex();
    const Color error = arg - expected;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}) < 0.03f;
}

/// A small headless screen, and a camera 10 m south of the origin that looks north at a black background.
class PictureTest : private HeadlessContext, public EngineTest {
protected:
    static constexpr int Side = 128;

    PictureTest();

    static MaterialPtr Lit(Color color = colors::White);
    static MaterialPtr Unlit(Color color);
    static MeshRenderer& Box(Vec3 position, Vec3 size, MaterialPtr material, LayerIndex layer = 0);
    static Light& Sun(Vec3 angles);
    /// A copy of the camera that sees only `layer`, added to its stack.
    Camera& Overlay(LayerIndex layer);
    void LookFrom(Vec3 position);
    /// Gives the pipeline the features that a renderer's file with this text has.
    RendererData& UseFeatures(const std::string& json);

    /// Runs a frame and keeps its picture.
    void Draw();
    /// What the picture shows at a point of the world.
    Color At(Vec3 point) const;
    /// The share of pixels for which `test` holds.
    float Share(const std::function<bool(Color)>& test) const;

    static RenderSystem& System() { return Service<RenderSystem>(); }

    Ref<Camera> camera;
    Image picture;
};

}  // namespace plinth
