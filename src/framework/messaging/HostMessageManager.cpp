#include "framework/messaging/HostMessageManager.h"

#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "framework/util/LooseJson.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

namespace {

int ReadId(const Json& frame) {
    const auto id = ParseNumber<int>(TextMember(frame, "id").value_or("-1"));
    if (!id)
        throw std::invalid_argument("\"id\" is not an integer");
    return *id;
}

}  // namespace

std::string MessageHandler::Text() const {
    return ScalarText(data).value_or("");
}

void HostMessageManager::OnRNMessage(std::string_view text) {
    if (!text.starts_with(MessagePrefix))
        return;

    try {
        // Every prefix goes, not only the leading one: a host that frames a frame again is still understood.
        Json frame = ParseJsonObject(ReplaceAll(text, MessagePrefix, ""));
        Route({ReadId(frame), TextMember(frame, "seq"), TextMember(frame, "target"), frame["data"]});
    } catch (const std::exception& error) {
        Log::Error("A message from the host was not handled: {}", error.what());
    }
}

void HostMessageManager::Route(const MessageHandler& frame) {
    if (frame.seq == "end") {
        if (const auto reply = awaitedReplies.extract(frame.id))
            reply.mapped()(frame.data);
    } else if (frame.target) {
        if (const auto found = handlers.find(*frame.target); found != handlers.end())
            found->second.Raise(frame);
    }
}

void HostMessageManager::SendMessageToRN(HostMessage message) {
    // Counts on across runs, so that a late reply is never taken for another's.
    static int lastId = 0;
    const Json frame = {
        {"id", ++lastId},
        {"seq", message.callBack ? "start" : ""},
        {"target", message.target},
        {"data", message.data},
    };
    if (message.callBack)
        awaitedReplies[lastId] = std::move(message.callBack);
    Host().OnMessage(std::string(MessagePrefix) + JsonText(frame, 2));
}

}  // namespace plinth::inline framework
