#pragma once

#include "ui/core/ScreenUI.h"

namespace plinth::inline ui {

/// A card with a close button, whose opener fills in the texts "Title" and "Description".
class MediaInfoWindow : public ScreenUI {};

}  // namespace plinth::inline ui
