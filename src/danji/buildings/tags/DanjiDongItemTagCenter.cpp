/*
 * Groups a building's listings by unit and keeps their tags in step with the filters. UpdateItems
 * fills the groups, ShowItems and ShowItemSaleTypeTags make the missing tags and hand them to or
 * take them from the relocators, and the panel setters link them to units. These setters reach
 * only tags that exist, so they come after the tags are made. Each change of a filter or of what
 * is shown ends in ApplyFilters.
 */
#include "danji/buildings/tags/DanjiDongItemTagCenter.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/tags/ItemInfoTag.h"
#include "danji/buildings/tags/ItemSaleTypeTag.h"
#include "danji/buildings/tags/TagRelocators.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/buildings/units/DanjiItemHoRenderer.h"
#include "danji/core/ListingFilter.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

template <class Tag>
Tag& MakeTag(const std::string& path, SceneObject& root, std::string name) {
    Tag& tag = Instantiate(BuiltInAssets().Template(path).Require<Tag>(), root);
    tag.Object().SetName(std::move(name));
    return tag;
}

std::string PlaceName(const DanjiHoData& unit) {
    return unit.meta.동 + "_" + WithoutHoSuffix(unit.meta.호);
}

// Hiding takes a tag out of its relocator but does not destroy it, so showing it again needs no
// new object.
void SetRegistered(TagRelocator& relocator, UnitTag& tag, bool registered) {
    registered ? relocator.RegisterTag(tag) : relocator.UnregisterTag(tag);
}

}  // namespace

DanjiDongItemTagCenter::DanjiDongItemTagCenter(const DanjiServices& services, DanjiDongRenderer& owner,
                                               SceneObject& root)
    : services(services), owner(owner), root(root), tradeTypes(TranTypeAll) {
    UiHelper::State().OnTradeTypeFilterChanged.Add(this, &DanjiDongItemTagCenter::OnTradeTypeFilterChanged);
    // The new room types are not stored here: ApplyFilters asks FindEnabledRoomType for each
    // listing.
    UiHelper::State().OnChangeRoomType.Add(this, [this](std::span<const RoomTypeData>) { ApplyFilters(); });
}

void DanjiDongItemTagCenter::UpdateItems(std::span<const ItemData> items) {
    const std::vector<DanjiHoData>& units = owner->BuildingData().hos;
    for (const ItemData& item : items) {
        if (item.areaBuildingId != owner->Id())
            continue;

        // Units without a number are passed over, and a listing that finds no unit gets no tag.
        const auto unit = std::ranges::find_if(
            units, [&](const DanjiHoData& ho) { return ho.meta.ho_id == item.areaHoId && !ho.meta.호.empty(); });
        if (unit == units.end())
            continue;

        DanjiHoItemTag& group = groups[item.areaHoId];
        // Points into the owner's own list of units, which must therefore not be rebuilt while the
        // groups are in use. The listings are held by address as well, so the caller's items have
        // to outlive them.
        group.unit = &*unit;
        // Compared by id, so a listing that comes again, even as another object, does not get a
        // second card.
        if (std::ranges::count(group.items, item.id, &ItemData::id) == 0)
            group.items.push_back(&item);
    }
}

void DanjiDongItemTagCenter::ShowItems(bool enable) {
    for (auto& [hoId, group] : groups) {
        if (enable)
            GenerateTags(group);
        for (const auto& tag : group.tags)
            SetRegistered(services.tagRelocators->itemTags, *tag, enable);
    }
    // Cards made just now have not met the filters yet.
    ApplyFilters();
}

void DanjiDongItemTagCenter::GenerateTags(DanjiHoItemTag& group) {
    // Card i belongs to listing i. Listings are only ever appended, so the ones without a card are
    // those past the number of cards: with 3 listings and 2 cards, only the third is made.
    // ApplyFilters relies on the same order.
    for (const ItemData* item : std::span(group.items).subspan(group.tags.size())) {
        auto& tag = MakeTag<ItemInfoTag>("danji/tags/ItemInfoTag.json", *root,
                                         fmt::format("Item_{}_{}", PlaceName(*group.unit), item->id));
        tag.Construct(services, *owner, *item, *group.unit);
        group.tags.emplace_back(tag);
    }
}

void DanjiDongItemTagCenter::SetHoPanel(std::span<const Ref<DanjiHoRenderer>> hoRenderers) {
    // The address is compared besides the id, so that of several units with one id only the one
    // the group was built on gets the cards.
    for (const auto& ho : hoRenderers)
        if (const DanjiHoItemTag* group = groups.Find(ho->Data().meta.ho_id); group && group->unit == &ho->Data())
            for (const auto& tag : group->tags)
                tag->SetHoPanel(*ho);
}

void DanjiDongItemTagCenter::ShowItemSaleTypeTags(bool enable) {
    for (auto& [hoId, group] : groups) {
        // The text is composed once, from the listings known at this moment, so UpdateItems has to
        // come before the first call.
        if (enable && !group.saleTypeTag) {
            group.saleTypeTag = MakeTag<ItemSaleTypeTag>("danji/tags/ItemSaleTypeTag.json", *root,
                                                         "ItemSaleType_" + PlaceName(*group.unit));
            group.saleTypeTag->Construct(services, group.items, *group.unit);
        }
        if (group.saleTypeTag)
            SetRegistered(services.tagRelocators->saleTypeTags, *group.saleTypeTag, enable);
    }
    ApplyFilters();
}

void DanjiDongItemTagCenter::SetItemHoPanel(std::span<const Ref<DanjiItemHoRenderer>> itemHoRenderers) {
    for (const auto& mark : itemHoRenderers)
        if (const DanjiHoItemTag* group = groups.Find(mark->Data().meta.ho_id); group && group->saleTypeTag)
            group->saleTypeTag->SetHoPanel(*mark);
}

void DanjiDongItemTagCenter::OnTradeTypeFilterChanged(const std::string&, std::span<const std::string> values,
                                                      bool isOnlyTradable) {
    // Copied, because a later change of the room types filters by these again.
    tradeTypes.assign(values.begin(), values.end());
    onlyTradable = isOnlyTradable;
    ApplyFilters();
}

void DanjiDongItemTagCenter::ApplyFilters() {
    const auto byTradeType = [&](const ItemData* item) { return HasTradeType(*item, tradeTypes); };
    const auto byRoomType = [](const ItemData* item) { return FindEnabledRoomType(item->danjiRoomTypeId) != nullptr; };

    for (const auto& [hoId, group] : groups) {
        for (std::size_t i = 0; i < group.tags.size(); ++i) {
            // A card needs all three: a chosen trade type, an enabled room type and, if only
            // tradable listings are wanted, being tradable.
            const ItemData* item = group.items[i];
            group.tags[i]->SetEnableByFilters(byTradeType(item) && byRoomType(item) &&
                                              (item->IsTradable() || !onlyTradable));
            // The text names the room type only while that is enabled, so it has to follow the
            // filter too.
            group.tags[i]->RefreshInfo();
        }
        // The list speaks for the whole unit, so it stays while any of its listings has a chosen
        // trade type and any has an enabled room type.
        if (group.saleTypeTag)
            group.saleTypeTag->SetEnableByFilters(std::ranges::any_of(group.items, byTradeType) &&
                                                  std::ranges::any_of(group.items, byRoomType));
    }
}

void DanjiDongItemTagCenter::Clear() {
    // Removed before the groups go. Only the constructor adds these handlers, so from here on the
    // filters no longer reach this object.
    UiHelper::State().OnTradeTypeFilterChanged.RemoveAll(this);
    UiHelper::State().OnChangeRoomType.RemoveAll(this);

    for (const auto& [hoId, group] : groups) {
        // A tag's object may be gone before its group, hence the test.
        for (const auto& tag : group.tags)
            if (tag)
                tag->Clear();
        if (group.saleTypeTag)
            group.saleTypeTag->Clear();
    }
    groups.Clear();
}

}  // namespace plinth::danji
