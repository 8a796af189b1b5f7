/*
 * Turns the service's JSON reply into a list of files sorted by height, picks one by height, and
 * finds the id in an address. `Fetch` sends the request and passes the body to `Parse`, which
 * throws unless it has found a file. `FileFor` relies on that and on the order.
 */
#include "ui/video/VimeoVideo.h"

#include "engine/assets/Json.h"
#include "engine/assets/ParseJson.h"
#include "engine/net/Http.h"
#include "engine/system/Settings.h"

#include <algorithm>
#include <fmt/format.h>

namespace plinth::inline ui {

namespace {

constexpr std::string_view RequestedFields = "name,uri,duration,width,height,spatial,play,files,description,pictures";
constexpr std::string_view Digits = "0123456789";

}  // namespace

VimeoVideo VimeoVideo::Parse(std::string_view reply) {
    const Json json = ParseJson(reply);
    if (json.contains("error"))
        throw std::runtime_error(json["error"].dump());

    VimeoVideo video;
    // A list that the reply lacks becomes a null value, over which the inner loop does nothing.
    for (const char* list : {"/play/progressive", "/files"})
        for (const Json& file : json.value(Json::json_pointer(list), Json()))
            if (file.contains("height") && file.contains("link"))
                video.files.push_back({file["height"], file["link"]});
    if (json.value("uri", "").empty() || video.files.empty())
        throw std::runtime_error("the reply names no video to play");

    // Files of equal height keep the order of the lists, with those of "/files" last.
    std::ranges::stable_sort(video.files, {}, &File::height);
    return video;
}

Task<VimeoVideo> VimeoVideo::Fetch(int id, std::string accessToken) {
    const std::string url =
        fmt::format("{}/videos/{}?fields={}", Settings::Current().Text("video.api"), id, RequestedFields);
    const HttpResponse response =
        co_await SendHttp({.url = url, .headers = {{"Authorization", "Bearer " + accessToken}}});
    if (!response.Ok())
        throw std::runtime_error(response.error);
    co_return Parse(response.body);
}

const VimeoVideo::File& VimeoVideo::FileFor(int height) const {
    if (height == 0)
        return files.back();
    // With heights 360, 720 and 1080, asking for 800 finds 1080 and steps back to 720. Asking for
    // 240 finds 360, which has nothing before it and is taken itself.
    const auto taller = std::ranges::upper_bound(files, height, {}, &File::height);
    return taller == files.begin() ? *taller : *std::prev(taller);
}

std::string_view FindVideoId(std::string_view text) {
    // A channel's name may have digits of its own.
    constexpr std::string_view Channels = "/channels/";
    // "/channels/top10/123" is cut to "/123", so that the 10 is not taken for the id. Without
    // "/channels/" the search gives `npos`, which is never the smaller, and the text stays whole.
    if (const std::size_t channel = text.find(Channels); channel < text.find_first_of(Digits))
        if (const std::size_t end = text.find('/', channel + Channels.size()); end != text.npos)
            text.remove_prefix(end);

    // Without digits the search gives `npos`; the minimum limits the cut to the whole text, which
    // leaves an empty result.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    return text.substr(0, text.find_first_not_of(Digits));
}

}  // namespace plinth::inline ui
