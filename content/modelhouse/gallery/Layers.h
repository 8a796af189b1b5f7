#pragma once

/// The engine layers of the model-house scene, by value.
namespace plinth::content::modelhouse::layers {

inline constexpr int Default = 0, ModelhouseCharacter = 29, ModelhouseFloor = 30, ModelhouseWall = 31;
/// The ceiling, which the tour's camera looks down through from above the avatar.
inline constexpr int Ceiling = 3;

}  // namespace plinth::content::modelhouse::layers
