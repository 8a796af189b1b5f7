#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace plinth::inline engine {
class Camera;
class RenderTexture;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// The cameras that draw a unit's interior alone, and the named textures that they draw into.
class DanjiRendertextureCenter final : public Component {
public:
    static constexpr const char* HoDetailTexture = "HoDetailRenderTexture";
    static constexpr const char* HoWebViewTexture = "HoWebViewCameraRenderTexture";
    static constexpr const char* HoDetailSnapshotTexture = "HoDetailSnapshotCameraRenderTexture";

    /// Sets up the three cameras, with textures of the screen's size. Their objects are left inactive.
    void Initialize(const Camera& mainCamera);
    /// Takes the textures from their cameras and forgets them.
    void Clear();

    /// Makes `camera` draw into a new texture. Null, changing nothing, when the name is taken.
    std::shared_ptr<RenderTexture> Create(Camera& camera, const std::string& name, bool updateWhenChangeResolution);
    /// Null for an unknown name.
    std::shared_ptr<RenderTexture> Find(const std::string& name) const;

    /// Draws the floor plan over a transparent background. It moves with the main camera and has its field of view.
    Camera& HoDetailCamera() const { return *hoDetailCamera; }

    void Describe(Fields& fields) override;

private:
    struct Entry {
        Ref<Camera> camera;
        bool updateWhenChangeResolution = false;
    };

    void ChangeResoluton();

    Ref<Camera> hoDetailCamera, hoWebViewCamera, hoDetailSnapshotCamera;
    std::map<std::string, Entry> entries;
};

}  // namespace plinth::danji
