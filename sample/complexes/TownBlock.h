#pragma once

#include "sample/complexes/Dice.h"
#include "sample/model/Town.h"

namespace plinth::sample {

/// Builds up one block between avenues. It is planned as a rectangle, which bends with its distance from the site so
/// that the town is no chessboard.
class TownBlock {
public:
    /// Paves the block. `land` is what lies within the pavement.
    TownBlock(Town& town, const Rect& site, const Rect& land, int ring, Dice& dice);

    void Houses(Vec2 lotSize);
    void Shops(int maxFloors);
    void Offices();
    void Apartments();
    void NeighbouringComplex(Neighbour neighbour, bool hasDecal);
    void School();
    void Park();
    void River();
    /// The markings of the avenues to the south and west, whose middle is `distance` away.
    void MarkAvenues(float distance);

private:
    Vec2 Bend(Vec2 point) const;
    Outline Bend(const Outline& outline) const;
    void Paint(const Outline& outline, Color color);
    void Paint(const Rect& rect, Color color, float radius);
    void Build(Vec2 centre, Vec2 size, int floors, std::string use, bool isApartment = false);
    /// Cuts lanes through the block and returns the plots between them.
    std::vector<Rect> Plots(IVec2 counts);
    /// Returns the paths between the slabs.
    std::vector<Outline> Slabs(int minFloors, int maxFloors);

    Town& town;
    Rect site;
    Rect land;
    int ring;
    Dice& dice;
};

}  // namespace plinth::sample
