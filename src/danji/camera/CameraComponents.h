#pragma once

namespace plinth::danji {

void RegisterCameraComponents();

}  // namespace plinth::danji
