#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {
class Graphic;
class RawImage;
class RectTransform;
class Text;
}  // namespace plinth::inline engine

namespace plinth::danji {

/// The small plan in the window view: one picture of the interior from above, and a marker that follows the camera.
/// It may be inactive when it is called.
class HoMinimap final : public Component {
public:
    void Construct(const DanjiServices& value) { services = &value; }

    /// Takes a new picture of the selected unit's shown level. Call it while the roof is still off.
    void OnShow();
    /// Frees the picture and its camera.
    void Release();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInteriorShown(bool active, bool roofActive);
    void OnDestroy() override { Release(); }

    void Init();
    Task<> Capture();

    const DanjiServices* services = nullptr;
    Ref<RectTransform> marker;
    Ref<Graphic> sight;
    Ref<RawImage> picture;
    Ref<Text> floor;
    Ref<Camera> projector;
    bool captured = true;
    TaskScope capture;
};

}  // namespace plinth::danji
