#pragma once

#include "engine/async/TaskScope.h"
#include "engine/canvas/graphics/ImageView.h"

namespace plinth::danji {

/// An agent's portrait, downloaded at the size at which it is shown.
class AgentPicture {
public:
    explicit AgentPicture(ImageView& view) : view(view) {}

    /// Replaces any earlier one. Without an address the object is inactive; a picture that cannot be had stays blank.
    void Show(const std::string& url);

private:
    Task<> Download(std::string url);

    Ref<ImageView> view;
    TaskScope download;
};

}  // namespace plinth::danji
