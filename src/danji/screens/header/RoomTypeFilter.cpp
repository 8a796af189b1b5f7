/*
 * Connects the chips to the shared filter state and lays them out in rows that fold. Construction
 * makes the chips, packs them by width, shows the selection and picks the opening clip, in that
 * order. Later clicks change the choice, which is then shown on the chips and sent to UiState.
 * Folding is separate from the choice and never alters it.
 */
#include "danji/screens/header/RoomTypeFilter.h"

#include "danji/buildings/DanjiRoomTypeHelper.h"
#include "danji/core/LoadedDanji.h"
#include "danji/screens/ScreenAnalytics.h"
#include "danji/screens/header/RoomTypeEntry.h"
#include "data/records/Danji.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "ui/core/ScreenUI.h"
#include "ui/helpers/UiState.h"
#include "ui/widgets/ScrollbarEx.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

// Also the offset that makes the numbers in the fold and expand clip names start at 0.
constexpr int FewestFoldingRows = 2;
// With more rows than this, the unfolded list scrolls.
constexpr int MostRowsInView = 5;

}  // namespace

RoomTypeFilter::RoomTypeFilter(const DanjiServices& services, std::function<DanjiCameraState()> lastView,
                               ScreenUI& header)
    : services(services),
      lastView(std::move(lastView)),
      header(header),
      scroll(header.Object().Require<ScrollView>("sys_scroll_view")),
      scrollbar(header.Object().Require<ScrollbarEx>("sys_scrollbar")),
      choice(services.danji.Complex().Data.roomTypes) {
    header.AddButtonClickEvent("select_all_button", [this] {
        choice.Clear();
        OnChoiceChanged();
    });
    for (const char* name : {"expand_button", "fold_button"})
        header.AddButtonClickEvent(name, [this] { OnClickSwitchExpand(); });

    // The rows need the chips' widths, and the clip below needs the row count that FillRows
    // produces.
    MakeChips();
    FillRows();
    ShowChoice();
    Trigger(rowCount == 0 ? "show1" : rowCount == 1 ? "show2" : "show4");
}

void RoomTypeFilter::MakeChips() {
    SceneObject& topRow = header.Object().Require("sys_top_list");
    for (const RoomTypeData& type : choice.Chips()) {
        auto& chip = services.ui.Attach<RoomTypeEntry>(topRow);
        chip.Initilize(type, DanjiRoomTypeHelper::ColorOf(type.roomTypeId));
        // The index is taken before the chip is added, so it equals the chip's place in the
        // choice's list.
        chip.OnClick.Add(this, [this, index = chips.size()](TagUI&, const std::string&) {
            choice.Toggle(index);
            OnChoiceChanged();
        });
        chips.emplace_back(chip);
    }
}

void RoomTypeFilter::FillRows() {
    SceneObject& root = header.Object();
    std::vector<float> widths;
    widths.reserve(chips.size());
    for (const Ref<RoomTypeEntry>& chip : chips)
        widths.push_back(chip->Size());

    // The widths read below depend on an up-to-date layout.
    root.Require<RectTransform>().RebuildLayout();
    const auto& topRow = root.Require<LayoutGroup>("sys_top_list");
    const float rowWidth = scroll->Transform().Width() - topRow.Padding().Total().x - scrollbar->Transform().Width();
    const std::vector<std::size_t> counts =
        PackRows(widths, root.Require<RectTransform>("select_all").Width(), rowWidth, topRow.Spacing());

    // All chips start in the top row, and only those past its count are moved. With counts {1, 2},
    // chip 0 stays, chips 1 and 2 go to a new row, and rowCount becomes 1.
    std::size_t next = counts.front();
    for (const std::size_t count : std::span(counts).subspan(1)) {
        SceneObject& row = services.ui.Attach<RoomTypeEntryList>(root.Require("sys_list")).ListRoot();
        for (std::size_t i = 0; i < count; ++i)
            chips[next++]->Object().SetParent(row, Keep::Local);
        ++rowCount;
    }
}

// The velocity covers a list that still glides after its release, and the flag covers a scrollbar
// that is held.
bool RoomTypeFilter::IsScrolling() const {
    return scroll->Velocity() != Vec2(0) || scrollbar->Dragging;
}

void RoomTypeFilter::ShowAreas(bool pyeong) {
    for (const Ref<RoomTypeEntry>& chip : chips)
        chip->ShowArea(pyeong);
}

void RoomTypeFilter::OnChoiceChanged() {
    ShowChoice();
    // With nothing selected, Enabled returns every chip's type, and the second argument tells that
    // no filter is set.
    UiHelper::State().RoomTypeFilterChange(choice.Enabled(), choice.SelectAll());
}

void RoomTypeFilter::ShowChoice() {
    for (std::size_t i = 0; i < chips.size(); ++i)
        chips[i]->SetEnable(choice.IsSelected(i));
    header.SetActive("sys_all_selected", choice.SelectAll());
    header.SetActive("select_all_button", !choice.SelectAll());
    analytics::FilterClicked(services, choice.Name(), "타입정보");
}

// Plays no clip itself: the callers trigger their own, either the fold clip or that of a change of
// view.
void RoomTypeFilter::Fold() {
    expanded = false;
    scroll->SetNormalizedPosition(1);
    scrollbar->Object().SetActive(false);
}

void RoomTypeFilter::OnClickSwitchExpand() {
    if (rowCount < FewestFoldingRows)
        return;

    // The exchange marks the list as expanded and yields the old state. If it was open already,
    // Fold sets the flag back, so the lines below see the new state either way.
    if (std::exchange(expanded, true))
        Fold();
    else
        scrollbar->Object().SetActive(rowCount > MostRowsInView);

    // This is the view last rested in, so during a flight it is still the one that was left.
    const bool inDanjiView = lastView() == DanjiCameraState::DanjiView;
    // Seven rows opened outside DanjiView give min(7, 5) - 2 = 3 and so "expand3_dong"; two rows
    // folded in DanjiView give "fold0".
    Trigger(fmt::format("{}{}{}", expanded ? "expand" : "fold", std::min(rowCount, MostRowsInView) - FewestFoldingRows,
                        inDanjiView ? "" : "_dong"));
}

void RoomTypeFilter::Trigger(std::string_view name) {
    header.Object().Require<Animator>("Panel").SetTrigger(name);
}

}  // namespace plinth::danji
