#pragma once

#include "engine/input/Input.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"
#include "ui/core/ScreenUI.h"

namespace plinth::inline engine {
class Button;
class RawImage;
class RectTransform;
}  // namespace plinth::inline engine

namespace plinth::modelhouse {

class ITourCovering;

/// How far a picture must move so that no gap shows between it and its frame, its right and top edges looked at
/// first; both rectangles are given by their middle and size.
Vec2 GapToClose(Vec2 picture, Vec2 pictureSize, Vec2 frame, Vec2 frameSize);
/// One step of an eased return: the further from the end, the faster.
float EaseOn(float time, float deltaTime);

/// Pictures from the web on the whole screen, one at a time, with previous and next, pinch zoom, panning with one
/// finger and an eased return into the frame. The tour's layers hide while it is open.
class ModelhouseImageViewPopup : public ScreenUI {
public:
    void Construct(ITourCovering& tour) { tourCovering = &tour; }

    struct ModelhouseImageViewPopupParam {
        std::vector<std::string> Urls;
        std::function<void()> OnClickReturn;
    };

    // The zoom settings keep the names that the viewer's settings are known by, leading underscores and all.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    static constexpr float _ZOOM_IN_MAX = 4, _ZOOM_IN_BASE_MAX = 3, _ZOOM_OUT_MAX = 1, _ZOOM_OUT_BASE_MAX = 1.2f;
    static constexpr float _ZOOM_SPEED = 1.5f;
    // NOLINTEND(bugprone-reserved-identifier)

    void Initialize() override;
    void Begin(const UIParam& param) override;
    void Do() override;

    void OnClickLeft();
    void OnClickRight();
    void OnClickReturn();

    int CurrentIndex() const { return currentImageUrlIndex; }
    /// The address, with the query of the image service, at which picture `index` is asked for.
    std::string RequestFor(int index) const;
    const Ref<RawImage>& Picture() const { return image; }
    RectTransform& ZoomTarget() const { return *zoomTargetRt; }
    bool IsEasing() const { return zoomingTime < 1 || movingTime < 1; }

private:
    void SetImage(int index);
    Task<> LoadImage(int index, int opening, std::string url);
    void Show(int index);
    void ZoomAndPan(const Touch& first, const Touch& second);
    void Move(const Touch& touch);
    void CheckMovePosition();
    void SetScaleToBase();
    void SetPositionToBase();
    /// In the canvas's units, as the picture is placed.
    Vec2 ScreenSize() const;
    float Units() const;

    Ref<Button> returnButton, leftButton, rightButton;
    Ref<RectTransform> centerPosition, zoomTargetRt;
    Ref<RawImage> image;

    std::vector<std::string> urls;
    std::vector<TexturePtr> sprites;
    int currentImageUrlIndex = 0;
    /// Counts the openings, so that a picture asked for in an earlier one is dropped when it comes.
    int opening = 0;
    std::function<void()> onClickReturn;
    float startZoomScale = 1, endZoomScale = 1, zoomingTime = 1;
    Vec2 startPosition{}, endPosition{};
    float movingTime = 1;
    ITourCovering* tourCovering = nullptr;
};

}  // namespace plinth::modelhouse
