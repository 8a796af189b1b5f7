/*
 * Reads the root of the catalogue. A group's field holds the path of a further JSON file, which is
 * read and parsed on the spot; only the terrain template is a direct field.
 */
#include "danji/core/catalogue/DanjiStaticAssets.h"

#include "danji/core/catalogue/BuildingAssets.h"
#include "danji/core/catalogue/FacilityAssets.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "danji/core/catalogue/InteriorAssets.h"
#include "danji/core/catalogue/InteriorV1Assets.h"
#include "danji/core/catalogue/UnitAssets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace plinth::danji {

namespace {

/// A field that names the file which a group is read from.
template <class Group>
void DescribeGroup(Fields& fields, std::string_view name, std::shared_ptr<const Group>& group) {
    // The path is not stored, so a copy of the assets takes over the loaded group itself.
    fields.CopyOnly(group);
    fields.ReadOnly(name, [&group](const FieldValue& path) {
        const Json json = path.Source().ReadJson(path.Text());
        // The group's values are given the path of its own file, not that of the root.
        group = std::make_shared<Group>(FieldValue(json, path.Source(), path.Text()).As<Group>());
    });
}

}  // namespace

void DanjiStaticAssets::Describe(Fields& fields) {
    DescribeGroup(fields, "ground", ground);
    DescribeGroup(fields, "facilities", facilities);
    fields("DefaultGISTemplate", DefaultGISTemplate);
    DescribeGroup(fields, "buildings", buildings);
    DescribeGroup(fields, "units", units);
    DescribeGroup(fields, "interior", interior);
    DescribeGroup(fields, "interiorV1", interiorV1);
}

}  // namespace plinth::danji
