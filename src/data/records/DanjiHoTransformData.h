#pragma once

#include "data/records/DanjiData.h"
#include "data/records/DanjiHoData.h"

namespace plinth::inline data {

struct DanjiHoTransformData;

/// Placements that point into the list they were picked from.
using Placements = std::vector<const DanjiHoTransformData*>;

/// The placement of one level of a unit's interior model in its building.
struct DanjiHoTransformData {
    int ho_id = 0;  ///< 0 when `Key` names the unit.
    BuildingId bd_id = 0;
    int FloorIndex = -1;
    std::string Key;
    float Scale = 1;
    float OffsetX = 0;
    float OffsetZ = 0;
    float Angle = -1;  ///< Degrees about +y; -1 leaves it to the unit's facing.
    bool FlipX = false;
    bool FlipZ = false;

    /// The neutral placement of a level of a unit.
    static DanjiHoTransformData ForLevel(BuildingId buildingId, const DanjiHoMeta& meta, int floorIndex);
    /// The placements of any of `units`: first those matched by id, then those matched by unit number.
    static Placements Match(std::span<const DanjiHoTransformData> placements,
                            std::span<const DanjiHoData* const> units);

    /// The unit number in `Key`, with its suffix; empty when the key has none.
    std::string 호() const;
    /// Rewrites `Key` as "id_level" or "building_number_level"; a key that is neither becomes empty.
    void NormalizeKey();
};

/// Finds the placements of a building's units. Make one per building; `placements` must outlive it.
class PlacementIndex {
public:
    explicit PlacementIndex(std::span<const DanjiHoTransformData> placements);

    /// Those with the unit's id by level, then those with its number by key. None for a unit without an id.
    Placements Find(const DanjiHoMeta& meta) const;

private:
    Placements byId;
    Placements byKey;
};

}  // namespace plinth::inline data
