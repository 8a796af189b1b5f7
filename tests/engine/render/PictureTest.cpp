/*
 * Builds small scenes and reads the rendered result back as pixels. A test adds boxes, lights and
 * overlays, calls Draw to run a frame and store the picture, then asks At or Share about it. Both
 * read the stored picture, so a change to the scene shows only after another Draw.
 */
#include "tests/engine/render/PictureTest.h"

#include "engine/geometry/Mesh.h"
#include "engine/system/Screen.h"

namespace plinth {

PictureTest::PictureTest() {
    drawing = true;
    Screen::Resize({Side, Side});
    // Without smoothing, pixels at an edge are not blends of both sides.
    System().pipeline->antiAliasing = AntiAliasing::None;
    System().pipeline->shadows.resolution = 256;

    camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera->clear = ClearMode::Color;
    LookFrom({0, 0, -10});
}

MaterialPtr PictureTest::Lit(Color color) {
    const auto material = std::make_shared<Material>();
    material->SetColor(color);
    return material;
}

MaterialPtr PictureTest::Unlit(Color color) {
    const MaterialPtr material = Lit(color);
    material->SetShader("unlit");
    material->SetTransparent(color.a < 1);
    return material;
}

MeshRenderer& PictureTest::Box(Vec3 position, Vec3 size, MaterialPtr material, LayerIndex layer) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(position);
    object.SetLocalScale(size);
    object.SetLayer(layer);
    return object.AddComponent<MeshRenderer>(BuiltInAssets().Load<Mesh>("#box"), std::move(material));
}

Light& PictureTest::Sun(Vec3 angles) {
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.Object().SetEulerAngles(angles);
    return sun;
}

// The layer is also taken from the main camera's mask, so its objects are not drawn twice.
// CopyFrom comes first because it could overwrite the settings below it.
Camera& PictureTest::Overlay(LayerIndex layer) {
    Camera& overlay = SceneObject::Create("Overlay").AddComponent<Camera>();
    overlay.CopyFrom(*camera);
    overlay.overlay = true;
    overlay.cullingMask = LayerMask::Of(layer);
    camera->cullingMask = camera->cullingMask & ~overlay.cullingMask;
    camera->stack.push_back(overlay);
    return overlay;
}

void PictureTest::LookFrom(Vec3 position) {
    camera->Object().SetPosition(position);
    camera->Object().LookAt({});
}

// This replaces the whole list of renderers, so a reference from an earlier call should not be
// relied on.
RendererData& PictureTest::UseFeatures(const std::string& json) {
    MemorySource source;
    source.files["features.json"] = json;
    System().pipeline->renderers = {source.Load<RendererData>("features.json")};
    return *System().pipeline->renderers.front();
}

void PictureTest::Draw() {
    RunFrames();
    picture = camera->target ? System().Capture(*camera->target) : System().Capture();
}

// The point is projected with the camera as it is now, so moving the camera after Draw would read
// the wrong pixel.
Color PictureTest::At(Vec3 point) const {
    const Vec3 pixel = camera->WorldToScreen(point);
    return picture.Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

// On a 128 by 128 picture, 4096 matching pixels give 0.25.
float PictureTest::Share(const std::function<bool(Color)>& test) const {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            count += test(picture.Pixel(x, y));
    }
    return float(count) / float(picture.Width() * picture.Height());
}

}  // namespace plinth
