/*
 * Runs the photo pager on a test canvas and checks its paging, which photos are drawn and that new
 * photos start without zoom. The fixture registers the component types first, since the layout in
 * Open names them. Open then hands over the photos and runs two frames before a test reads the
 * cells. Tests page with ScrollTo and allow 0.3 seconds for the movement to finish.
 */
#include "modelhouse/viewers/ModelhouseGalleryScrollView.h"

#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/graphics/RawImage.h"
#include "modelhouse/ModelhouseComponents.h"
#include "tests/engine/canvas/CanvasTest.h"
#include "ui/UiComponents.h"
#include "ui/widgets/UIZoomAndPanner.h"

namespace plinth::modelhouse {
namespace {

class Gallery : public CanvasTest {
protected:
    Gallery() {
        RegisterUiComponents();
        RegisterModelhouseComponents();
    }

    /// A pager the screen's width with `count` photos of 200 × 100, 300 × 100 and so on.
    ModelhouseGalleryScrollView& Open(int count) {
        Show(R"({"name": "Pager", "RectTransform": {"anchor": "fill"},
            "ModelhouseGalleryScrollView": {"cell": "Cell", "cellInterval": 0.5},
            "children": [{"name": "Cell", "active": false, "RectTransform": {},
                "ModelhouseGalleryImageScrollCell": {"imageRectTransform": "Photo", "zoomAndPanner": "Photo"},
                "children": [{"name": "Photo", "RectTransform": {}, "RawImage": {}, "UIZoomAndPanner": {"target": "."}}]}]})");
        auto& view = Get<ModelhouseGalleryScrollView>("Pager");
        std::vector<GalleryImageCellData> photos;
        // Each photo has its own width, so the size of a fitted photo tells which one it is.
        for (int i = 0; i < count; ++i)
            photos.push_back({std::make_shared<Texture>(Image::Filled(200 + 100 * i, 100, colors::White))});
        view.UpdateData(std::move(photos));
        RunFrames(2);
        return view;
    }
};

TEST_F(Gallery, ArrowsPageWithinThePhotosAndEachFillsTheWidth) {
    ModelhouseGalleryScrollView& view = Open(3);
    EXPECT_EQ(view.SelectedIndex(), 0);

    std::vector<int> selected;
    // Index 3 lies past the last photo and leaves the selection at 2; asking for the selected
    // photo again changes nothing.
    for (int index : {1, 2, 3, 2, 2}) {
        view.ScrollTo(index);
        RunSeconds(0.3);
        selected.push_back(view.SelectedIndex());
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 2, 2, 2}));
    // An index below zero is ignored and not clamped, or the selection would move to 0.
    view.ScrollTo(-1);
    RunSeconds(0.3);
    EXPECT_EQ(view.SelectedIndex(), 2);

    // The photo shown is the third, 400 × 100, at the screen's width and in the middle.
    for (const Ref<PagerCell>& cell : view.Cells())
        if (cell->Object().ActiveInHierarchy() && cell->Index() == 2) {
            const RectTransform& photo = cell->Object().Require<RectTransform>("Photo");
            // The width of 400 is scaled to the screen's 1080, and the height by the same factor
            // of 2.7, from 100 to 270.
            EXPECT_NEAR(photo.Size().x, 1080, 0.5f);
            EXPECT_NEAR(photo.Size().y, 270, 0.5f);
            EXPECT_NEAR(photo.AnchoredPosition().x, 0, 0.5f);
        }
}

TEST_F(Gallery, OnlyThePhotosInSightAreDrawn) {
    ModelhouseGalleryScrollView& view = Open(3);
    const auto drawn = [&] {
        std::vector<int> photos;
        for (const Ref<PagerCell>& cell : view.Cells())
            if (cell->Object().ActiveInHierarchy() && cell->Object().Require<RawImage>("Photo").Enabled())
                photos.push_back(cell->Index());
        // The cells need not be held in the order of their pages, so the indices are sorted before
        // they are compared.
        std::ranges::sort(photos);
        return photos;
    };
    EXPECT_EQ(drawn(), std::vector{0});
    view.ScrollTo(1);
    // Two frames into the movement both photos are partly in sight, so both must be drawn; once it
    // has ended the first is switched off.
    RunFrames(2);
    EXPECT_EQ(drawn(), (std::vector{0, 1}));
    RunSeconds(0.3);
    EXPECT_EQ(drawn(), std::vector{1});
}

TEST_F(Gallery, AnEmptyGalleryOpensWithNothingToPage) {
    ModelhouseGalleryScrollView& view = Open(0);
    view.ScrollTo(0);
    RunSeconds(0.3);
    EXPECT_EQ(view.ItemCount(), 0);
    // The index is 0 even with no photos, so it may be used to reach a photo only when ItemCount()
    // is above zero.
    EXPECT_EQ(view.SelectedIndex(), 0);
}

TEST_F(Gallery, ANewPhotoMayNotBeMovedTillItIsEnlarged) {
    ModelhouseGalleryScrollView& view = Open(2);
    // Marks each cell as if its photo had been left enlarged; the update must clear the mark on
    // the cells it shows.
    for (const Ref<PagerCell>& cell : view.Cells())
        cell->Object().Require<UIZoomAndPanner>("Photo").isZoomed = true;
    view.UpdateData({{std::make_shared<Texture>(Image::Filled(100, 100, colors::White))}});
    RunFrames();
    for (const Ref<PagerCell>& cell : view.Cells())
        if (cell->Object().ActiveInHierarchy())
            EXPECT_FALSE(cell->Object().Require<UIZoomAndPanner>("Photo").isZoomed);
}

}  // namespace
}  // namespace plinth::modelhouse
