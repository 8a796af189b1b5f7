/*
 * Awaits the download with retries, then decodes the body by its byte order mark and splits it
 * into lines. The stopwatch starts after the wait, so network time is not counted.
 */
#include "data/rest/StringTableAPI.h"

#include "framework/diagnostics/StopWatch.h"
#include "framework/net/WebRequestOperation.h"
#include "framework/util/ByteOrderMark.h"
#include "framework/util/Text.h"

namespace plinth::inline data {

Task<std::vector<std::string>> StringTableAPI::GetStringTable() const {
    const WebRequestResult result = co_await Get("plinth/strings/download").SendWithRetry();
    const auto span = StopWatch::Start("Deserialize", result.Url);
    co_return SplitLines(DecodeByMark(result.Text));
}

}  // namespace plinth::inline data
