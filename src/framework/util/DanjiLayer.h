#pragma once

namespace plinth::inline framework {

/// The layers of the complex scene; the values are the engine's layer indices.
enum class DanjiLayer {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Wayer = 4,
    UI = 5,
    AreaBuilding = 9,
    Environment = 10,
    FacilityBuilding = 11,
    Facility = 12,
    FacilityTree = 13,
    DanjiDong = 14,
    DanjiHo = 15,
    Land = 16,
    HoModel = 17,
    HoProjection = 18,
    HoPanel = 19,
    Decal = 20,
    HoProjectionFade = 21,
    DanjiHoHullMesh = 22,
    ExtendLand = 24,
    DanjiDongDIM = 25,
    HoTourGuide = 26,
    BasementBuilding = 27,
    BasementBuildingTop = 28,
};

}  // namespace plinth::inline framework
