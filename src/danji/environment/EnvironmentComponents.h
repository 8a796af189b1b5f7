#pragma once

namespace plinth::danji {

void RegisterEnvironmentComponents();

}  // namespace plinth::danji
