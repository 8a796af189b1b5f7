/*
 * Puts bathroom fixtures from templates where the model has rough pieces for them. Position comes
 * from a piece's bounds, and direction from comparing groups of its corners, since the pieces
 * carry no orientation of their own. Only tubs are stretched to fit.
 */
#include "danji/interior/v1/ModelSteps.h"
#include "framework/util/VectorExt.h"

namespace plinth::danji {

namespace {

SceneObject& Replace(const ModelBuild& build, const Points& piece, SceneObject& source, Vec3 forward) {
    SceneObject& fixture = build.level.AddCopy(ObjectGroup::Furniture, source, ShadowMode::Off);
    fixture.SetPosition(Bounds::Of(piece).Center());
    // Dropping the height keeps the fixture upright when the compared corners lie at different
    // levels.
    fixture.SetForward(WithY(forward, 0));
    return fixture;
}

void AddTub(const ModelBuild& build, const Points& bath) {
    const std::vector<Chord> chords = Chords(BottomCorners(bath));
    if (chords.size() < 3)
        throw std::invalid_argument("a bath has no flat bottom");

    // This relies on chords running from short to long. A bottom of 70 by 150 gives 70, 70, 150,
    // 150 and two diagonals of about 166, so index 0 is a width and index 2 a length.
    const Chord &width = chords[0], &length = chords[2];
    Replace(build, bath, *build.recipe.assets.WashTubV1, length.to - length.from)
        .SetLocalScale({width.Length(), 1, length.Length()});
}

}  // namespace

void AddBathrooms(const ModelBuild& build) {
    for (const Points& bath : build.model.PiecesOf("bath"))
        AddTub(build, bath);

    // A toilet's highest part is its cistern, at the back.
    for (const Points& toilet : build.model.PiecesOf("toilet"))
        Replace(build, toilet, *build.recipe.assets.WashToiletV1,
                Average(BottomCorners(toilet)) - Average(TopCorners(toilet)));

    const std::vector<Points> basins = build.model.PiecesOf("wash_basin");
    for (const ModelPart& part : build.model.Named("water_tap")) {
        const std::vector<Points> taps = part.Pieces();
        // Taps and basins are paired by their order, and those left over get nothing. The copy
        // stands at the tap and faces from the basin towards it.
        for (std::size_t i = 0; i < std::min(taps.size(), basins.size()); ++i)
            Replace(build, taps[i], *build.recipe.assets.WashBasinV1,
                    Average(BottomCorners(taps[i])) - Average(BottomCorners(basins[i])));
    }
}

}  // namespace plinth::danji
