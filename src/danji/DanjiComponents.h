#pragma once

namespace plinth::danji {

/// Makes the components of the complex scene known to templates.
void RegisterDanjiComponents();

}  // namespace plinth::danji
