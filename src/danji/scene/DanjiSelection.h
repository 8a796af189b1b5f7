#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/core/IDanjiSelection.h"
#include "engine/async/TaskScope.h"

namespace plinth::danji {

/// Which building, unit and listing are selected, and what follows from selecting them. A building is only selected
/// from none, and a unit only within the selected building.
class DanjiSelection final : public Tracked, public IDanjiSelection {
public:
    explicit DanjiSelection(const DanjiServices& services);

    const Ref<DanjiDongRenderer>& SelectedDong() const override { return dong; }
    const Ref<DanjiHoRenderer>& SelectedHo() const override { return ho; }
    const ItemData* SelectedItem() const override { return item; }

    void SelectDanjiDongRenderer(DanjiDongRenderer& target, std::optional<Vec3> focus = {}) override;
    /// Back to the complex view.
    void UnfocusDong();
    /// From the building view, flies into a unit, unless it has listings or is a rental unit.
    void SelectHoRenderer(DanjiHoRenderer& target);
    void SelectHoByItem(DanjiDongRenderer& building, const ItemData& listing) override;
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
