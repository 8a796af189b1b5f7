/*
 * Opens, fills and pages the photo gallery of one resort area. `WaitForGallery` starts an area's
 * downloads and waits for them, after which `ShowGalleryButton` can offer the gallery and a click
 * on it starts `OpenGallery`. The loader is asked for afresh in each method that needs it and may
 * be null. `galleryRun` holds the one opening under way, which a new opening or the back button
 * stops.
 */
#include "modelhouse/viewers/ResortGallery.h"

#include "engine/async/Waits.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "modelhouse/core/ModelhouseTypes.h"
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"
#include "ui/core/WidgetOwner.h"

namespace plinth::modelhouse {

ResortGallery::ResortGallery(TaskScope& tasks, std::function<void()> click,
                             std::function<ModelhouseGalleryLoader*()> loader)
    : tasks(tasks), click(std::move(click)), loader(std::move(loader)) {}

void ResortGallery::Reset() {
    Show(controls.galleryBoard, false);
    Show(controls.LoadingIndicator, false);
    if (controls.galleryScrollView)
        controls.galleryScrollView->SetEnabled(false);
}

// Without a loader no area is ruled out. With three entries, areas 0 to 2 are listed and -1 or 3
// is not.
bool ResortGallery::Lists(int area) const {
    const ModelhouseGalleryLoader* downloads = loader();
    return !downloads || (area >= 0 && std::size_t(area) < downloads->galleryImageFileInfos.size());
}

Task<> ResortGallery::WaitForGallery(int area) {
    ModelhouseGalleryLoader* downloads = loader();
    if (downloads)
        downloads->LoadTextures(area);
    Show(controls.LoadingIndicator, true);
    // Polls once a frame; without a loader there is nothing to wait for and the indicator goes off
    // again at once.
    while (downloads && !downloads->loadComplete)
        co_await NextFrame();
    Show(controls.LoadingIndicator, false);
}

void ResortGallery::ShowGalleryButton(int area) {
    const ModelhouseGalleryLoader* downloads = loader();
    // Does nothing until the downloads are complete, so it belongs after `WaitForGallery`. A
    // missing texture leaves the icon as it was, and the button still appears.
    if (downloads && downloads->loadComplete && controls.galleryButton && area >= 0) {
        if (RawImage* icon = controls.galleryButton->Object().TryGet<RawImage>())
            if (TexturePtr texture = downloads->GetButtonTexture(ResortAreaNames(area)))
                icon->SetTexture(texture);
        controls.galleryButton->Object().SetActive(true);
    }
}

void ResortGallery::HideGalleryButton() {
    Show(controls.galleryButton, false);
}

void ResortGallery::ClearTextures() {
    if (ModelhouseGalleryLoader* downloads = loader())
        downloads->ClearTextures();
}

bool ResortGallery::IsOpen() const {
    return Shown(controls.galleryBoard);
}

void ResortGallery::OnClickGalleryButton(int area) {
    click();
    // An earlier opening may be waiting between its jumps and would otherwise go on to move the
    // pager under the new one.
    galleryRun.Stop();
    galleryRun = tasks.Run(OpenGallery(area));
}

Task<> ResortGallery::OpenGallery(int index) {
    Show(controls.galleryBoard, true);
    const Ref<ModelhouseGalleryScrollView> pager = controls.galleryScrollView;
    if (!pager)
        co_return;
    pager->SetEnabled(false);
    Show(controls.LoadingIndicator, true);
    std::vector<GalleryImageCellData> cells;
    if (const ModelhouseGalleryLoader* downloads = loader(); downloads && index >= 0)
        for (const TexturePtr& texture : downloads->GetGalleryTextures(ResortAreaNames(index)))
            cells.push_back({texture});
    // Counted now, because the cells are moved into the pager below.
    const int count = int(cells.size());
    pager->SetEnabled(true);
    pager->UpdateData(std::move(cells));
    // The photo shown is the first, also when there is none: an earlier gallery paged forward leaves no arrow back.
    pager->CellSelected(0);
    // An empty pager has nothing to lay out.
    if (count > 0) {
        // Goes to the last photo and back, with a wait after each jump: five photos give 4, then
        // 0. The loading indicator stays up throughout.
        pager->JumpTo(float(count - 1));
        co_await Delay(GalleryLayoutSeconds);
        pager->JumpTo(0);
        // Selects the first photo again, so that the selection doesn't depend on what the jump to
        // the last one left.
        pager->CellSelected(0);
        co_await Delay(GalleryLayoutSeconds);
    }
    Show(controls.LoadingIndicator, false);
}

void ResortGallery::UpdateGalleryArrows() {
    const Ref<ModelhouseGalleryScrollView>& pager = controls.galleryScrollView;
    if (!pager)
        return;
    // Of three photos, the first shows only the next arrow, the second both, the third only the
    // previous one. An empty pager shows neither, as no index from 0 up is below -1.
    const int selected = pager->SelectedIndex(), count = pager->ItemCount();
    Show(controls.galleryPrevImageButton, selected > 0);
    Show(controls.galleryNextImageButton, selected >= 0 && selected < count - 1);
}

void ResortGallery::OnClickGalleryBackButton() {
    click();
    galleryRun.Stop();
    // A stopped opening never reaches its own line that hides the indicator, so it is hidden here.
    Show(controls.LoadingIndicator, false);
    Show(controls.galleryBoard, false);
    // The next opening lists the photos again, maybe of another area.
    if (controls.galleryScrollView)
        controls.galleryScrollView->UpdateData({});
}

void ResortGallery::OnClickGalleryPrevImageButton() {
    const Ref<ModelhouseGalleryScrollView>& pager = controls.galleryScrollView;
    // Tested before `click`, so a press at the first photo has no effect at all.
    if (!pager || pager->SelectedIndex() <= 0)
        return;
    click();
    pager->ScrollTo(pager->SelectedIndex() - 1);
}

void ResortGallery::OnClickGalleryNextImageButton() {
    const Ref<ModelhouseGalleryScrollView>& pager = controls.galleryScrollView;
    // Also covers an empty pager: the limit is then -1, which a selection of -1 or 0 already
    // reaches.
    if (!pager || pager->SelectedIndex() >= pager->ItemCount() - 1)
        return;
    click();
    pager->ScrollTo(pager->SelectedIndex() + 1);
}

}  // namespace plinth::modelhouse
