#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace plinth::inline framework {

/// A request that got no reply, or one with a status of 400 and above.
class WebRequestException : public std::runtime_error {
public:
    WebRequestException(int responseCode, std::string error, std::optional<std::string> text = {})
        : runtime_error(text && !text->empty() ? error + "\n" + *text : error),
          ResponseCode(responseCode),
          Error(std::move(error)),
          Text(std::move(text)) {}

    /// 0 when no reply arrived.
    int ResponseCode;
    std::string Error;
    /// The body of the reply; none for a texture download.
    std::optional<std::string> Text;
};

}  // namespace plinth::inline framework
