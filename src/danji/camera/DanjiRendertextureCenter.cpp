/*
 * Gives three interior cameras textures of the screen's size and finds those textures by name.
 * `Initialize` registers each camera in `entries`, and lookups, resizing and `Clear` all work from
 * that map. The cameras hold the textures. An entry knows only its camera and whether its texture
 * follows the screen.
 */
#include "danji/camera/DanjiRendertextureCenter.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

namespace {

RenderTexturePtr ScreenSizedTexture(const std::string& name) {
    auto texture = std::make_shared<RenderTexture>(Screen::Metrics().size);
    texture->name = name;
    return texture;
}

}  // namespace

void DanjiRendertextureCenter::Initialize(const Camera& mainCamera) {
    // Makes a repeated call possible: without it the names would still be taken, so `Create` would
    // change nothing, and the listeners would be added twice.
    Clear();
    Screen::Changed().Add(this, &DanjiRendertextureCenter::ChangeResoluton);

    Camera& plan = *hoDetailCamera;
    plan.CopyFrom(mainCamera);
    plan.cullingMask = LayerMask::Of(DanjiLayer::HoProjection);
    plan.clear = ClearMode::Color;
    plan.background = colors::White.WithAlpha(0);
    // The copy above took the field of view only once, so it is fetched again before each drawing
    // to follow the main camera's changes.
    plan.beforeDrawing.Add(this, [&plan, main = Ref(&mainCamera)] { plan.lens.fieldOfView = main->lens.fieldOfView; });

    // This texture keeps its first size when the screen changes, while the two below are replaced.
    Create(plan, HoDetailTexture, false);
    Create(*hoWebViewCamera, HoWebViewTexture, true);
    Create(*hoDetailSnapshotCamera, HoDetailSnapshotTexture, true);
    for (const auto& [name, entry] : entries)
        entry.camera->Object().SetActive(false);
}

void DanjiRendertextureCenter::Clear() {
    Screen::Changed().RemoveAll(this);
    // The map is emptied before the cameras are released. A camera may have been destroyed since
    // it was registered, so each is checked.
    for (const auto& [name, entry] : std::exchange(entries, {})) {
        if (entry.camera) {
            entry.camera->target = nullptr;
            entry.camera->beforeDrawing.RemoveAll(this);
        }
    }
}

RenderTexturePtr DanjiRendertextureCenter::Create(Camera& camera, const std::string& name,
                                                  bool updateWhenChangeResolution) {
    // `emplace` leaves an existing entry alone and reports false, so a taken name returns before
    // the camera gets a texture.
    if (!entries.emplace(name, Entry{camera, updateWhenChangeResolution}).second)
        return nullptr;
    return camera.target = ScreenSizedTexture(name);
}

// Also null once the entry's camera has been destroyed.
RenderTexturePtr DanjiRendertextureCenter::Find(const std::string& name) const {
    const auto found = entries.find(name);
    return found != entries.end() && found->second.camera ? found->second.camera->target : nullptr;
}

void DanjiRendertextureCenter::Describe(Fields& fields) {
    fields("hoDetailCamera", hoDetailCamera);
    fields("hoWebViewCamera", hoWebViewCamera);
    fields("hoDetailSnapshotCamera", hoDetailSnapshotCamera);
}

void DanjiRendertextureCenter::ChangeResoluton() {
    // Textures are replaced, not resized: a pointer from an earlier `Find` still means the old
    // one, so ask again after a change. A camera that already has the new size keeps its texture.
    for (const auto& [name, entry] : entries)
        if (entry.updateWhenChangeResolution && entry.camera && entry.camera->PixelSize() != Screen::Metrics().size)
            entry.camera->target = ScreenSizedTexture(name);
}

}  // namespace plinth::danji
