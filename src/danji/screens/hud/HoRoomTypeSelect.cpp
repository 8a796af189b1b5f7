/*
 * Builds one entry for each distinct room type among the units it is given. A click passes the
 * type to the scene's selection and closes the sheet. The entries live from Begin to Close.
 */
#include "danji/screens/hud/HoRoomTypeSelect.h"

#include "danji/core/LoadedDanji.h"
#include "danji/scene/DanjiSelection.h"
#include "data/records/DanjiData.h"
#include "engine/canvas/text/RichText.h"

namespace plinth::danji {

void HoRoomTypeSelect::Begin(const UIParam& param) {
    ChoiceSheet::Begin(param);
    ClearEntries();
    // A parameter of another type leaves the list empty. Id 0 and repeats are skipped, so units
    // with ids 3, 0, 3, 5 give two entries, 3 and 5.
    if (const auto* units = param.As<HoRoomTypeSelectParam>())
        for (const DanjiHoData& unit : units->Data)
            if (unit.meta.룸타입id != 0 && !entries.contains(unit.meta.룸타입id))
                AddEntry(unit.meta.룸타입id);
}

void HoRoomTypeSelect::Close() {
    ClearEntries();
    ChoiceSheet::Close();
}

void HoRoomTypeSelect::AddEntry(int roomTypeId) {
    auto& entry = UICollection().Attach<HoRoomType>(Object().Require("Content"));
    entries[roomTypeId] = entry.Object();
    if (const RoomTypeData* type = services->danji.GetRoomTypeData(roomTypeId))
        entry.SetText("text", LiteralText(type->name));

    entry.OnClick.Add(this, [this, roomTypeId](TagUI&, const std::string&) {
        selection->CheckRoomType(roomTypeId);
        UICollection().Close<HoRoomTypeSelect>();
    });
}

void HoRoomTypeSelect::ClearEntries() {
    // The map is emptied before the objects are destroyed, so a second call, as from Close and
    // then Begin, finds nothing left to destroy.
    for (const auto& [roomTypeId, entry] : std::exchange(entries, {}))
        Destroy(entry);
}

}  // namespace plinth::danji
