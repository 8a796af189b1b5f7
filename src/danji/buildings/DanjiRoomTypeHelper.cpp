/*
 * Gives the room types that are not rentals their colours and keeps the table that is looked up by
 * room type id. With few types the palette is handed out in the order of the data; with more,
 * types are sorted by supply area, cut into bands, and shaded within each band. Colours hands out
 * a changeable reference, and ColorOf reads whatever table was last stored there.
 */
#include "danji/buildings/DanjiRoomTypeHelper.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>

namespace plinth::danji::DanjiRoomTypeHelper {
namespace {

/// The limits between the bands, in square metres: 20, 30, ... 70 pyeong.
constexpr std::array<float, PaletteSize + 1> BandLimits{0, 66.11f, 99.17f, 132.23f, 165.28f, 198.34f, 231.4f, 9999};
constexpr float LargestBrightnessStep = 0.1f;

struct CurrentColors {
    RoomTypeColors table;
};

/// After the first, members of a band are brighter and darker in turn, by shrinking steps.
Color ShadeOf(Color band, std::size_t index, std::size_t count) {
    if (index == 0)
        return band;

    // In a band of five, members 1 and 2 move by 0.1 up and down, and members 3 and 4 by 0.08.
    const Vec3 hsv = band.Hsv();
    const std::size_t pair = (index - 1) / 2;
    const float step = LargestBrightnessStep * (1 - float(pair) / float(count));
    if (index % 2 == 0)
        return Color::FromHsv(hsv.x, hsv.y, hsv.z - step);

    // What cannot get brighter gets paler.
    const float value = hsv.z + step;
    // A value of 0.95 raised by 0.1 gives 1.05, so the saturation drops by 0.1.
    return Color::FromHsv(hsv.x, hsv.y - 2 * std::max(value - 1, 0.f), value);
}

}  // namespace

RoomTypeColors GenerateRoomTypeColor(std::span<const RoomTypeData> roomTypes,
                                     std::span<const Color, PaletteSize> palette) {
    std::vector<const RoomTypeData*> types;
    for (const RoomTypeData& type : roomTypes) {
        if (!type.임대여부)
            types.push_back(&type);
    }

    RoomTypeColors table;
    if (types.size() <= PaletteSize) {
        for (std::size_t i = 0; i < types.size(); ++i)
            table[types[i]->roomTypeId] = palette[i];
        return table;
    }

    const auto area = [](const RoomTypeData* type) { return type->공급면적.m2; };
    // The binary searches below need this order.
    std::ranges::stable_sort(types, {}, area);
    for (std::size_t band = 0; band < PaletteSize; ++band) {
        // The lower limit belongs to the band and the upper one does not: 66.11 falls into the
        // second band.
        const std::span members(std::ranges::lower_bound(types, BandLimits[band], {}, area),
                                std::ranges::lower_bound(types, BandLimits[band + 1], {}, area));
        for (std::size_t i = 0; i < members.size(); ++i)
            table[members[i]->roomTypeId] = ShadeOf(palette[band], i, members.size());
    }
    return table;
}

RoomTypeColors& Colors() {
    return Service<CurrentColors>().table;
}

Color ColorOf(int roomTypeId) {
    // Looking up with find keeps unknown ids from being added to the table.
    const auto found = Colors().find(roomTypeId);
    return found == Colors().end() ? colors::White : found->second;
}

}  // namespace plinth::danji::DanjiRoomTypeHelper
