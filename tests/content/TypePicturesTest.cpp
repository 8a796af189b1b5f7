/*
 * Compares the names of the generated window views and plan images with what the viewer's tables
 * ask for. The expected floor names are built from those same tables, so a new type or floor in
 * them calls for a new picture.
 */
#include "content/modelhouse/gallery/TypePictures.h"

#include "modelhouse/viewers/ModelhouseObjectVRData.h"

#include <gmock/gmock.h>

namespace plinth::content::modelhouse {
namespace {

using plinth::modelhouse::ModelhouseObjectVRData;

// Drops the pictures and keeps the names in their order, duplicates included, so that a picture
// made twice shows up in the comparison.
std::vector<std::string> Names(const std::vector<std::pair<std::string, Image>>& images) {
    std::vector<std::string> names;
    for (const auto& [name, image] : images)
        names.push_back(name);
    return names;
}

// The viewer asks for exactly what its tables name; a floor or a type left out would show an empty window.
TEST(TypePictures, CoverEveryFloorOfTheTablesAndEveryTypeWithoutAModel) {
    const Lettering lettering;
    std::vector<std::string> floors;
    for (const std::string& type : ModelhouseObjectVRData::RoomTypes)
        for (int i = 0; i < ModelhouseObjectVRData::GetWindowViewFloorCount(type); ++i)
            floors.push_back(type + "/" + ModelhouseObjectVRData::GetWindowViewFloorString(type, i) + "f.jpg");
    EXPECT_THAT(Names(WindowViews(lettering)), testing::UnorderedElementsAreArray(floors));
    // Fixes the number of floors as well: if the tables came back empty, two empty lists would
    // match above and prove nothing.
    EXPECT_EQ(floors.size(), 18);

    const auto plans = PlanImages(lettering);
    EXPECT_THAT(Names(plans), testing::IsSupersetOf({"63B.png", "63B_measure.png", "104C.png"}));
    // A plan may come without its measured twin: 63B has both pictures, 104C just the plain one.
    EXPECT_THAT(Names(plans), testing::Not(testing::Contains("104C_measure.png")));
    EXPECT_EQ(plans.size(), 9);
    for (const auto& [name, image] : plans)
        EXPECT_EQ(image.Width(), 1000) << name;
}

}  // namespace
}  // namespace plinth::content::modelhouse
