/*
 * Builds one renderer for a building of the loaded complex that has unit data, then passes the
 * frame calls, selection, filter and listing updates on to this list. Begin clears what an earlier
 * run left, fills the shared colour table and the filter state, and then creates the buildings. Do
 * also keeps the titles stacked by distance from the camera, and LastDo and End run over the same
 * list. Construct has to come before Begin, which reads the services it stores.
 */
#include "danji/buildings/DanjiRenderer.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/labels/DongLabels.h"
#include "danji/buildings/labels/DongTitle.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/core/LoadedDanji.h"
#include "data/loading/DanjiFetcherResult.h"
#include "engine/assets/Fields.h"
#include "framework/diagnostics/StopWatch.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {
namespace {

constexpr int FramesPerTitleSort = 3;
/// A base would take up half of a lower building, and a complex should look all of a piece.
constexpr int FewestFloorsForBase = 8;

}  // namespace

void DanjiRenderer::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("itemTagRoot", itemTagRoot);
    fields("roomTypeColorPalette", roomTypeColorPalette);
}

void DanjiRenderer::Construct(const DanjiServices& value) {
    services = &value;
    prices.emplace(value);
}

void DanjiRenderer::Begin() {
    models.emplace(*services, *services->danji.Loaded().HoModelRoot);
    End();

    const DanjiData& data = services->danji.Complex().Data;
    // The colours have to be in place before the buildings are made, since a tint looks them up as
    // soon as it is constructed.
    DanjiRoomTypeHelper::Colors() = DanjiRoomTypeHelper::GenerateRoomTypeColor(data.roomTypes, roomTypeColorPalette);
    UiHelper::State().Initialize(data.roomTypes, services->danji.ServiceType());
    LoadDongs();
}

UnitModels& DanjiRenderer::Models() {
    // Prevents access to an empty optional when a caller asks before Begin.
    if (!models)
        throw std::logic_error("The complex scene has not begun");
    return *models;
}

void DanjiRenderer::LoadDongs() {
    StopWatchInstance span = StopWatch::Start("LoadDongs");
    const Danji& complex = services->danji.Complex();
    // One building of seven floors is enough to take the base away from the whole complex.
    const bool isDongBottomColor =
        std::ranges::all_of(complex.Data.dongs, [](const DongData& dong) { return dong.층수 >= FewestFloorsForBase; });

    for (const DanjiDongData& dong : complex.Dongs) {
        // A building without unit data gets no renderer, so the list can be shorter than the
        // complex's own.
        if (const DanjiDongHoData* units = complex.DongHoDataSet.Find(dong.meta.bd_id)) {
            SceneObject& object = SceneObject::Create({}, Object());
            dongs.emplace_back(object.AddComponent<DanjiDongRenderer>(*services, dong, *units, isDongBottomColor));
            span.Lap();
        }
    }
    span.End();
}

void DanjiRenderer::Do() {
    // The count runs 1, 2, 3 and then restarts, so two of three frames skip the sort.
    if (++titleUpdateTick >= FramesPerTitleSort) {
        titleUpdateTick = 0;
        SortTitles();
    }
    for (const auto& dong : dongs)
        dong->Do();
}

void DanjiRenderer::LastDo() {
    for (const auto& dong : dongs)
        dong->LastDo();
}

void DanjiRenderer::End() {
    // Emptying the member first means that a second call finds nothing to end, and Begin can fill
    // it again.
    for (const auto& dong : std::exchange(dongs, {})) {
        dong->End();
        DestroyImmediate(dong->Object());
    }
    // Forgetting the position makes the next sort run for new buildings even if the camera has not
    // moved.
    titlesSortedFrom.reset();
}

void DanjiRenderer::SortTitles() {
    const Vec3 eye = services->camera->Position();
    // The order depends on the eye and the anchors, and just the eye is checked here.
    if (titlesSortedFrom && Approximately(*titlesSortedFrom, eye))
        return;
    titlesSortedFrom = eye;

    std::vector<std::pair<float, SceneObject*>> titles;
    titles.reserve(dongs.size());
    for (const auto& dong : dongs)
        titles.emplace_back(Distance(eye, dong->Labels().TitleAnchor()), &dong->Labels().Title().Object());
    // Farthest first; with equal distances the titles keep the order of the buildings, so they do
    // not swap places between sorts.
    std::ranges::stable_sort(titles, std::greater(), [](const auto& title) { return title.first; });

    // The nearest comes last, and so on top. The listing tags stay below them all.
    for (int index = itemTagRoot->SiblingIndex(); const auto& [distance, title] : titles) {
        // Counting starts at the tag root's place: with the root at 4, three titles get 5, 6 and
        // 7. Titles already in place are left untouched.
        if (title->SiblingIndex() != ++index)
            title->SetSiblingIndex(index);
    }
}

void DanjiRenderer::UpdateDanjiRoomTypeState(std::span<const RoomTypeData> enabled) {
    for (const auto& dong : dongs)
        dong->EnableRoomTypeState(enabled);
}

void DanjiRenderer::SelectDong(const DanjiDongRenderer& selected) {
    // The selected building is recognised by address, and the others are told that they are not
    // the one.
    for (const auto& dong : dongs)
        dong->SelectDongEnableOutlineMesh(dong.Get() == &selected);
}

void DanjiRenderer::UnselectDong() {
    for (const auto& dong : dongs)
        dong->UnSelectDongEnableOutlineMesh();
}

void DanjiRenderer::InitItemTagCenter() {
    for (const auto& dong : dongs)
        dong->UpdateItems();
}

void DanjiRenderer::GenerateHullMeshes() {
    for (const auto& dong : dongs)
        dong->GenerateHullMesh();
}

void DanjiRenderer::ShowTitles(bool active) {
    for (const auto& dong : dongs)
        dong->ShowTitle(active);
}

std::vector<Rect> DanjiRenderer::TitleAreas() const {
    std::vector<Rect> areas;
    for (const auto& dong : dongs) {
        if (const DongTitle& title = dong->Labels().Title(); title.Object().ActiveSelf())
            areas.push_back(title.ScreenArea());
    }
    return areas;
}

}  // namespace plinth::danji
