#pragma once

namespace plinth::inline ui {
class DevCommands;
}

namespace plinth::danji {

class DanjiManager;
class ListingPictures;

/// Adds the console's commands that act on the complex scene.
void AddDanjiCommands(DevCommands& commands, DanjiManager& manager, ListingPictures& pictures);

}  // namespace plinth::danji
