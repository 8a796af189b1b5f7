#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/system/Screen.h"
#include "ui/widgets/UIZoomAndPanner.h"

namespace plinth::modelhouse {

ModelhouseGalleryScrollView::ModelhouseGalleryScrollView() : ItemPager(PressScrollSeconds) {}

void ModelhouseGalleryScrollView::ScrollTo(int index) {
    if (index >= 0 && index < DataCount() && index != SelectedIndex())
        Pager::ScrollTo(index, ArrowScrollSeconds);
}

void ModelhouseGalleryImageScrollCell::Describe(Fields& fields) {
    ItemPagerCell::Describe(fields);
    fields("imageRectTransform", imageRectTransform);
    fields("zoomAndPanner", zoomAndPanner);
}

void ModelhouseGalleryImageScrollCell::Start() {
    RectTransform& own = Transform();
    own.SetAnchors({0, 0}, {1, 1});
    own.SetSizeDelta({});
    own.SetAnchoredPosition({});
    UpdatePosition(0);
}

void ModelhouseGalleryImageScrollCell::UpdateContent(int item) {
    if (!Owner() || item < 0 || item >= View().ItemCount() || !imageRectTransform)
        return;
    const TexturePtr& texture = View().Item(item).texture;
    if (!image)
        image = imageRectTransform->Object().GetComponent<RawImage>();
    if (image)
        image->SetTexture(texture);
    if (texture && texture->Width() > 0) {
        const float width = Owner() ? View().Transform().Size().x : Transform().Size().x;
        imageRectTransform->SetSize({width, width * float(texture->Height()) / float(texture->Width())});
    }
    if (zoomAndPanner)
        zoomAndPanner->isZoomed = false;
}

// The cell stays stretched over the pager; its photo moves, a screen's width from its neighbours.
void ModelhouseGalleryImageScrollCell::UpdatePosition(float position) {
    if (imageRectTransform)
        // A screen apart, in the canvas's units, which the pager's width is.
        imageRectTransform->SetAnchoredX((position - 0.5f) * 2 *
                                         (Owner() ? View().Transform().Size().x : float(Screen::Size().x)));
    // Its neighbours at rest lie just off the screen, and wait there as files, off the GPU.
    ShowPhoto(std::abs(position - 0.5f) < 0.5f);
    if (!Owner())
        return;
    if (std::abs(position - 0.5f) < MiddleReach && View().SelectedIndex() != Index())
        View().Context.SelectedIndex = Index();
    else if (position <= -OffScreen || position >= 1 + OffScreen)
        ResetZoom();
}

// A photo leaves the GPU with the cell that showed it, and is decoded again if it comes back.
void ModelhouseGalleryImageScrollCell::OnDisable() {
    ResetZoom();
    if (const TexturePtr photo = image ? image->GetTexture() : nullptr)
        photo->Unload();
}

void ModelhouseGalleryImageScrollCell::ShowPhoto(bool shown) {
    if (!image || image->Enabled() == shown)
        return;
    image->SetEnabled(shown);
    if (const TexturePtr& photo = image->GetTexture(); photo && !shown)
        photo->Unload();
}

void ModelhouseGalleryImageScrollCell::ResetZoom() {
    if (zoomAndPanner)
        zoomAndPanner->Reset();
}

}  // namespace plinth::modelhouse
