#pragma once

#include "sample/model/Complex.h"

namespace plinth::sample {

/// Lays out a complex: each call adds a thing together with the ground that belongs to it.
class SitePlanner {
public:
    /// Starts with a lawn of `size`, centred on the origin.
    SitePlanner(Complex& complex, Vec2 size);

    /// Numbers them from 101.
    Building& AddBuilding(std::vector<Stack> stacks);
    void AddAnnex(Annex annex);

    /// With kerbs and pavements.
    void Road(const Path& path);
    /// Returns its centre line.
    Path RingRoad(float inset, float cornerRadius);
    /// A road of `length` into the site from `place` on its boundary, heading inwards.
    void Gate(Place place, float length, bool labelled = true);
    /// A ramp that leaves the road at `place`.
    void GarageEntrance(Place place, float width);
    /// `footprint` holds one row of bays, and should touch a road.
    void CarPark(const Footprint& footprint);
    void Walk(const Path& path, float width = 2.6f);
    void Pave(Outline outline);

    void Playground(const Outline& outline);
    void Fence(const Footprint& footprint, float cornerRadius);
    void Gym(const Footprint& footprint);
    void Recycling(Place place, bool labelled = true);
    void Water(std::string name, Outline outline);
    void Mark(std::string name, std::vector<Vec2> points);

    /// Leads a walk from every entrance, annex and play area so far to the nearest road or walk.
    void JoinUp();

private:
    /// Where a walk starts. It leaves in any direction, or only `outwards`.
    struct Door {
        Vec2 position;
        Vec2 outwards;
    };

    void Floor(GroundMask kind, const Outline& outline, float pavedMargin);
    void AddArea(std::string name, Outline outline);

    Complex& complex;
    Grounds& grounds;
    std::vector<Door> doors;
    /// Points along the middle of every road and walk.
    std::vector<Vec2> network;
};

}  // namespace plinth::sample
