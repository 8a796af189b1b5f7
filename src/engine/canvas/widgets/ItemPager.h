#pragma once

#include "engine/canvas/widgets/Pager.h"

#include <vector>

namespace plinth::inline engine {

/// A pager that keeps its items' data, one `Data` each, and a `SharedContext` that its cells share: at least the item
/// chosen, `SelectedIndex`, and `OnPressedCell`, what a cell does when it is pressed. A pressed cell's item is
/// scrolled to and chosen; coming to rest chooses the item rested on.
template <class Data, class SharedContext, class Cell>
class ItemPager : public Pager {
public:
    /// The items' data, each cell given its item again.
    void UpdateData(std::vector<Data> data) {
        items = std::move(data);
        SetItemCount(int(items.size()));
        Refresh();
    }
    const Data& Item(int index) const { return items.at(std::size_t(index)); }
    int SelectedIndex() const { return Context.SelectedIndex; }
    /// The pager has come to rest on the item.
    virtual void CellSelected(int index) {
        Context.SelectedIndex = index;
        Refresh();
    }

    SharedContext Context;

protected:
    explicit ItemPager(float pressScrollSeconds) : pressScrollSeconds(pressScrollSeconds) {
        itemSelected.Add(this, [this](int index) { CellSelected(index); });
        Context.OnPressedCell = [this](Cell& cell) { OnPressedCell(cell); };
    }

    /// How many items there are to page through.
    int DataCount() const { return int(items.size()); }

private:
    void OnPressedCell(Cell& cell) {
        Pager::ScrollTo(cell.Index(), pressScrollSeconds);
        Context.SelectedIndex = cell.Index();
        Refresh();
    }

    float pressScrollSeconds;
    std::vector<Data> items;
};

/// A cell of an `ItemPager`, which reaches the pager that made it as its own kind.
template <class OwnerView>
class ItemPagerCell : public PagerCell {
protected:
    /// Only while `Owner()` is not null, as outside the template.
    OwnerView& View() const { return static_cast<OwnerView&>(*Owner()); }
};

}  // namespace plinth::inline engine
