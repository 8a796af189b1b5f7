#pragma once

#include "engine/math/Vector.h"

#include <string_view>

namespace plinth::content {

/// A template of the catalogue that ground plans may name, and the room that it takes, in centimetres.
/// It stands centred on its origin and faces +z.
struct Furnishing {
    std::string_view name;
    Vec3 size;
};

namespace furnishings {

inline const Furnishing Sofa{"Sofa", {230, 84, 92}}, TvStand{"TV stand", {180, 135, 40}};
inline const Furnishing CoffeeTable{"Coffee table", {105, 40, 52}}, Rug{"Rug", {230, 1, 160}};
inline const Furnishing Picture{"Picture", {150, 195, 4}}, Curtain{"Curtain", {44, 238, 12}};
inline const Furnishing Plant{"Plant", {48, 130, 48}}, FloorLamp{"Floor lamp", {38, 158, 38}};
/// With its four chairs.
inline const Furnishing Table{"Table", {135, 88, 150}};

inline const Furnishing DoubleBed{"Double bed", {160, 100, 208}}, SingleBed{"Single bed", {105, 100, 205}};
inline const Furnishing Nightstand{"Nightstand", {42, 86, 38}}, Wardrobe{"Wardrobe", {120, 215, 56}};
/// With its chair.
inline const Furnishing Desk{"Desk", {115, 88, 92}};
inline const Furnishing Bookshelf{"Bookshelf", {80, 180, 30}}, ShoeCabinet{"Shoe cabinet", {100, 215, 36}};
inline const Furnishing Stairs{"Stairs", {100, 240, 300}}, StairHead{"Stair head", {100, 95, 300}};

inline const Furnishing Drawers{"Red drawers", {60, 225, 60}}, Cooker{"Red cabinet", {65, 225, 60}};
inline const Furnishing Sink{"Red cabinet with basin", {100, 115, 60}}, Island{"Island", {130, 88, 62}};
inline const Furnishing Fridge{"Fridge", {82, 185, 70}}, Washer{"Washer", {62, 88, 64}};
inline const Furnishing Toilet{"Toilet", {42, 78, 68}}, WashBasin{"Wash basin", {56, 185, 44}};
/// The middle of its tap.
inline const Vec3 WashBasinTap{0, 83, -17};
inline const Furnishing Bathtub{"Bathtub", {150, 55, 70}};

// These fill a unit box, so a plan's scale is their size; they look best near the size given here.
inline const Furnishing EntranceDoor{"현관문", {95, 210, 18}}, OpenDoor{"열린 문", {82, 210, 12}},
    Door{"Door", {76, 210, 12}};
inline const Furnishing Window{"Window", {170, 130, 18}}, WideWindow{"Wide window", {340, 200, 18}};

}  // namespace furnishings

}  // namespace plinth::content
