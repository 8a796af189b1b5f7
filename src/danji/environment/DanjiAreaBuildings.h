#pragma once

#include "danji/core/DanjiServices.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace plinth::danji {

class AreaBuildingSet;
class AroundDanjiCanvas;
class DanjiAroundDanji;
class DanjiAroundDong;
class ExtendBuildings;

/// The town around the complex: plain buildings, neighbouring complexes with their titles, and the wider rings that
/// are seen from inside a unit. The titles are on its child "Canvas".
class DanjiAreaBuildings : public Component {
public:
    DanjiAreaBuildings();
    ~DanjiAreaBuildings() override;

    void Construct(const DanjiServices& value) { services = &value; }
    void Describe(Fields& fields) override;

    /// Calls the ground's `PostLoadAreaBuildings` when the rings have been placed.
    void Begin();
    /// Hides the buildings that are in the camera's way.
    void Do();
    /// Moves the titles.
    void LastDo();
    void End();

    /// Empty for no part, and for a part of no neighbour.
    Ref<DanjiAroundDanji> FindDanjiByDong(const Ref<DanjiAroundDong>& part) const;
    Ref<DanjiAroundDanji> SelectedDanji() const { return selectedDanji; }
    /// Selecting the selected one again repeats its highlight and camera move.
    void Select(const Ref<DanjiAroundDanji>& danji);
    void Unselect() { Select({}); }

    Color selectedDanjiColor;
    Ref<AroundDanjiCanvas> aroundDanjiTitleTemplate;

private:
    void AddNeighbours();

    const DanjiServices* services = nullptr;
    std::unique_ptr<AreaBuildingSet> buildings;
    std::unique_ptr<ExtendBuildings> rings;
    std::vector<Ref<DanjiAroundDanji>> aroundDanjis;
    Ref<DanjiAroundDanji> selectedDanji;
};

}  // namespace plinth::danji
