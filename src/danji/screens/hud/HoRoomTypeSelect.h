#pragma once

#include "danji/screens/hud/ChoiceSheet.h"
#include "data/records/DanjiHoData.h"
#include "ui/core/TagUI.h"

namespace plinth::danji {

class DanjiSelection;

/// An entry of `HoRoomTypeSelect`.
class HoRoomType : public TagUI {};

/// Lists the room types of some units. Choosing one marks its units in the selected building.
class HoRoomTypeSelect : public ChoiceSheet {
public:
    struct HoRoomTypeSelectParam {
        std::vector<DanjiHoData> Data;
    };

    void Construct(const DanjiServices& value, DanjiSelection& sceneSelection) {
        ChoiceSheet::Construct(value);
        selection = &sceneSelection;
    }
    void Begin(const UIParam& param) override;
    void Close() override;

private:
    void AddEntry(int roomTypeId);
    void ClearEntries();

    DanjiSelection* selection = nullptr;
    std::map<int, Ref<SceneObject>> entries;
};

}  // namespace plinth::danji
