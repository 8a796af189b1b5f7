#pragma once

namespace plinth::modelhouse {

/// Which of its views the type viewer shows: the complex, the plan of one type, or the view out of its window.
enum class ObjectVRUIState { None, RoomTypeView, PlanView, WindowView };

}  // namespace plinth::modelhouse
