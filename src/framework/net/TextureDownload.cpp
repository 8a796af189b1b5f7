#include "framework/net/TextureDownload.h"

#include "engine/async/Workers.h"
#include "framework/net/WebRequestOperation.h"

namespace plinth::inline framework {

Task<Image> DownloadImage(std::string url, PixelFormat format) {
    WebRequestResult reply;
    try {
        reply = co_await WebRequestOperation(WebRequestMethod::Get, std::move(url)).SendWebRequest();
        co_return co_await RunOnWorker([file = std::move(reply.Text), format] { return Image::Decode(file, format); });
    } catch (const WebRequestException& error) {
        throw WebRequestException(error.ResponseCode, error.Error);
    } catch (const ImageError& error) {
        throw WebRequestException(reply.ResponseCode, error.what());
    }
}

}  // namespace plinth::inline framework
