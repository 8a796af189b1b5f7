#pragma once

/// The engine layers of the model-house scene, by value.
namespace plinth::content::modelhouse::layers {

inline constexpr int Default = 0, ModelhouseCharacter = 29, ModelhouseFloor = 30, ModelhouseWall = 31;

}  // namespace plinth::content::modelhouse::layers
