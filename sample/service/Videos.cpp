#include "sample/service/Videos.h"

#include "engine/assets/Json.h"

#include <fmt/format.h>

namespace plinth::sample {
namespace {

constexpr int VideoCount = 2, TokenDigits = 32;

Reply Error(int status, const char* text) {
    return {status, Json{{"error", text}}.dump()};
}

}  // namespace

std::string VideoAccessToken() {
    return std::string(TokenDigits, '0');
}

Reply DescribeVideo(const Call& call) {
    const auto authorization = call.request.headers.find("authorization");
    if (authorization == call.request.headers.end() || authorization->second != "Bearer " + VideoAccessToken())
        return Error(401, "The access token is not valid.");

    const int id = call.ids[0];
    if (id < 1 || id > VideoCount)
        return Error(404, "There is no such video.");

    // The second video has sound.
    const char* file = id == 2 ? "showcase.mp4" : "loadingCloud.mp4";
    Json files = Json::array();
    for (const int height : {720, 360, 1080})
        files.push_back({{"height", height},
                         {"link", fmt::format("{}/custom/{}?video={}&height={}", call.host, file, id, height)}});
    return {200,
            Json{{"uri", fmt::format("/videos/{}", id)}, {"name", "구름"}, {"play", {{"progressive", files}}}}.dump()};
}

}  // namespace plinth::sample
