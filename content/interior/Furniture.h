#pragma once

#include "content/kit/Model.h"

/// Each is in centimetres, as its entry in "content/interior/Furnishings.h" describes it.
namespace plinth::content::interior {

// Living.cpp
Model Sofa();
Model TvStand();
Model CoffeeTable();
Model Rug();
Model Picture();
Model Curtain();
Model Plant();
Model FloorLamp();
Model Chair();
/// Long along x, with a chair on either side for each seat.
Model DiningTable(float length, int seatsPerSide);
Model Stairs();
Model StairHead();

// Bedroom.cpp
/// The head is towards -z.
Model Bed(Vec3 size, Color cover);
Model Nightstand();
Model Cupboard(Vec3 size);
Model Desk();
Model Bookshelf();

// Fixtures.cpp
Model Drawers();
Model Cooker();
Model Sink();
Model Island();
Model Fridge();
Model Washer();
Model Toilet();
Model WashBasin();
Model Bathtub();

// Joinery.cpp; for an opening of `size` in a wall that runs along x.
Model DoorFrame(Vec3 size);
/// Closed, or swung open towards +z on a hinge at -x.
Shape DoorLeaf(Vec3 size, bool open);
Model EntranceDoor(Vec3 size);
/// `mullions` are shares of the width, from -0.5 to 0.5.
Model Window(Vec3 size, const std::vector<float>& mullions);

}  // namespace plinth::content::interior
