#pragma once

namespace plinth::danji {

void RegisterLauncherComponents();

}  // namespace plinth::danji
