#include "sample/service/Videos.h"

#include "engine/assets/Json.h"

#include <fmt/format.h>

namespace plinth::sample {
namespace {

constexpr int TokenDigits = 32;

struct Video {
    const char* name;
    const char* file;
};

// The complex's two videos are the clouds of its intro, the second with music; the third is the model house's intro,
// and the three after it play on the wall of its lounge.
constexpr Video Videos[] = {
    {"구름", "loadingCloud.mp4"},   {"구름", "showcase.mp4"},         {"코르반타 하버뷰", "modelhouseIntro.mp4"},
    {"하버뷰의 낮", "lounge1.mp4"}, {"하버뷰의 저녁", "lounge2.mp4"}, {"하버뷰의 밤", "lounge3.mp4"},
};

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
    if (id < 1 || id > int(std::size(Videos)))
        return Error(404, "There is no such video.");

    const Video& video = Videos[id - 1];
    Json files = Json::array();
    for (const int height : {720, 360, 1080})
        files.push_back({{"height", height},
                         {"link", fmt::format("{}/custom/{}?video={}&height={}", call.host, video.file, id, height)}});
    return {
        200,
        Json{{"uri", fmt::format("/videos/{}", id)}, {"name", video.name}, {"play", {{"progressive", files}}}}.dump()};
}

}  // namespace plinth::sample
