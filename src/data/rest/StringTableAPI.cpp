#include "data/rest/StringTableAPI.h"

#include "framework/diagnostics/StopWatch.h"
#include "framework/net/WebRequestOperation.h"
#include "framework/util/Text.h"

namespace plinth::inline data {

Task<std::vector<std::string>> StringTableAPI::GetStringTable() const {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    const WebRequestResult result = co_await Get("plinth/strings/download").SendWithRetry();
    const auto span = StopWatch::Start("Deserialize", result.Url);
    const std::string_view text = result.Text;
    co_return SplitLines(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

}  // namespace plinth::inline data
