#pragma once

#include "engine/canvas/widgets/ItemPager.h"
#include "engine/render/Texture.h"

#include <functional>

namespace plinth::inline engine {
class RawImage;
}

namespace plinth::inline ui {
class UIZoomAndPanner;
}

namespace plinth::modelhouse {

class ModelhouseGalleryImageScrollCell;

/// One photo of the gallery.
struct GalleryImageCellData {
    TexturePtr texture;
};

/// What the gallery's cells share.
struct GalleryScrollViewContext {
    std::function<void(ModelhouseGalleryImageScrollCell&)> OnPressedCell;
    /// The photo shown.
    int SelectedIndex = 0;
};

/// The resort's photos, one screen wide each, paged by a finger or by the viewer's arrows.
class ModelhouseGalleryScrollView
    : public ItemPager<GalleryImageCellData, GalleryScrollViewContext, ModelhouseGalleryImageScrollCell> {
public:
    static constexpr float ArrowScrollSeconds = 0.1f, PressScrollSeconds = 0.4f;

    ModelhouseGalleryScrollView();

    /// Pages to another photo; one outside the list, or the one shown, changes nothing.
    void ScrollTo(int index);
};

/// A page of the gallery: its photo fills the width at its own proportions, and may be pinched larger while it is
/// in the middle. The one that passes the middle becomes the selected photo.
class ModelhouseGalleryImageScrollCell : public ItemPagerCell<ModelhouseGalleryScrollView> {
public:
    /// Within this of the middle a cell is the one shown; this far beyond the ends it is out of sight.
    static constexpr float MiddleReach = 0.05f, OffScreen = 0.1f;

    void Describe(Fields& fields) override;

    Ref<RectTransform> imageRectTransform;
    Ref<UIZoomAndPanner> zoomAndPanner;

protected:
    void UpdateContent(int item) override;
    void UpdatePosition(float position) override;

private:
    void Start() override;
    void OnDisable() override;
    void ResetZoom();
    /// Only a photo at least partly in sight is drawn.
    void ShowPhoto(bool shown);

    Ref<RawImage> image;
};

}  // namespace plinth::modelhouse
