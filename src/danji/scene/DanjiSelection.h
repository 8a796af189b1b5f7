#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/async/TaskScope.h"
#include "engine/math/Vector.h"

#include <optional>

namespace plinth::inline data {
struct ItemData;
}

namespace plinth::danji {

class DanjiDongRenderer;
class DanjiHoRenderer;

/// Which building, unit and listing are selected, and what follows from selecting them. A building is only selected
/// from none, and a unit only within the selected building.
class DanjiSelection : public Tracked {
public:
    explicit DanjiSelection(const DanjiServices& services);

    const Ref<DanjiDongRenderer>& SelectedDong() const { return dong; }
    const Ref<DanjiHoRenderer>& SelectedHo() const { return ho; }
    /// The listing through which the unit was selected; null when the unit itself was tapped.
    const ItemData* SelectedItem() const { return item; }

    /// From the complex view, flies to a building. `focus` is the point that was tapped; by default its centre.
    void SelectDanjiDongRenderer(DanjiDongRenderer& target, std::optional<Vec3> focus = {});
    /// Back to the complex view.
    void UnfocusDong();
    /// From the building view, flies into a unit, unless it has listings or is a rental unit.
    void SelectHoRenderer(DanjiHoRenderer& target);
    /// Flies into the unit of a listing, by way of the building view if need be.
    void SelectHoByItem(DanjiDongRenderer& building, const ItemData& listing);
    /// Lets the unit go, and marks the selected building's units of a room type.
    void CheckRoomType(int roomType);
    int SelectedRoomType() const { return selectedRoomType; }

    /// Opens what the launch options name. The unit and listing may be absent.
    void SetDongHo(DanjiDongRenderer& building, const Ref<DanjiHoRenderer>& unit, const ItemData* listing);
    /// Marks a building as the selected one and nothing more, for pictures of it; empty to undo.
    void SetDongForPicture(const Ref<DanjiDongRenderer>& building) { dong = building; }

    /// Drops the selections that are still under way.
    void Stop() { tasks.StopAll(); }
    /// Shows the listing tags of the selected building, and the hint about its panels.
    void ShowDongDetail();
    /// Hides the buildings that stand in front of the selected one.
    void UpdateOverlapDong();

private:
    Task<> SelectAfterTitlesFade(Ref<DanjiDongRenderer> target, std::optional<Vec3> focus);
    Task<> SelectItemOnArrival(const ItemData* listing);
    void SelectDong(DanjiDongRenderer& target);
    void FocusDong(std::optional<Vec3> focus);
    void ClearDong();
    void UncheckRoomType();
    void EnterHo(DanjiHoRenderer& target, const ItemData* listing);
    void SelectHo(DanjiHoRenderer& target);
    void ClearHo();
    void AnnounceHo();

    const DanjiServices& services;
    Ref<DanjiDongRenderer> dong;
    Ref<DanjiHoRenderer> ho;
    const ItemData* item = nullptr;
    int selectedRoomType = 0;
    bool isDownloadFailed = false;
    TaskScope tasks;
};

}  // namespace plinth::danji
