#pragma once

#include "engine/async/Task.h"

#include <string>
#include <vector>

namespace plinth::inline ui {

/// What the video service tells of a video.
struct VimeoVideo {
    /// One of the sizes in which it can be had.
    struct File {
        int height = 0;
        std::string link;
    };

    /// Throws for an error reply, and for one without an address or a file.
    static VimeoVideo Parse(std::string_view reply);
    /// Asks the API that the settings name. Fails with a text that does not hold the token.
    static Task<VimeoVideo> Fetch(int id, std::string accessToken);

    /// The tallest file that is no taller than `height`, or else the smallest. 0 asks for the best.
    const File& FileFor(int height) const;

    /// Smallest first; never empty.
    std::vector<File> files;
};

/// The digits of the video's id in a text that is an id or a video's address; empty when there are none.
std::string_view FindVideoId(std::string_view text);

}  // namespace plinth::inline ui
