#pragma once

#include <array>

namespace plinth::modelhouse {

/// Where the model house is: choosing a character, then on the tour. The others are never entered.
enum class ModelhouseState { None, CharacterSelect, MetaMain, Resort, FullscreenVideo };
constexpr auto EnumNames(ModelhouseState) {
    return std::array{"None", "CharacterSelect", "MetaMain", "Resort", "FullscreenVideo"};
}

/// The layers of the model-house scenes; the values are the engine's layer indices.
enum class ModelHouseLayer {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Wayer = 4,
    UI = 5,
    HoModel = 17,
    ViewButton = 18,
    ResortObject = 19,
    Tree = 20,
    HoTourGuide = 26,
    /// The walking avatar; beacons react only to colliders on it.
    ModelhouseCharacter = 29,
    ModelhouseFloor = 30,
    ModelhouseWall = 31,
};

/// What a trigger volume of the scene asks the manager to do.
enum class SceneControlEventType { OpenInfinityWallDoor, CloseInfinityWallDoor, OpenInqurieUI };
constexpr auto EnumNames(SceneControlEventType) {
    return std::array{"OpenInfinityWallDoor", "CloseInfinityWallDoor", "OpenInqurieUI"};
}

}  // namespace plinth::modelhouse

namespace plinth::modelhouse {

/// What the avatar is doing: standing, walking to a destination of its own, or walking under the joystick.
enum class ModelhousePlayerState { Idle, ReadyToAutoMove, AutoMoving, Moving };
constexpr auto EnumNames(ModelhousePlayerState) {
    return std::array{"Idle", "ReadyToAutoMove", "AutoMoving", "Moving"};
}

}  // namespace plinth::modelhouse
