/*
 * Holds texts from the host in two queues and raises them as events in the frame's Messages phase,
 * framed ones before raw ones.
 */
#include "engine/system/HostInbox.h"

#include "engine/Engine.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

void RaiseEach(const Event<std::string>& event, std::vector<std::string>& texts) {
    // The queue is emptied before the walk, so a text that a listener adds to it waits for the
    // next delivery.
    for (const std::string& text : std::exchange(texts, {}))
        Guarded([&] { event.Raise(text); });
}

}  // namespace

HostInbox::HostInbox() {
    Engine::Current().On(FramePhase::Messages).Add(this, &HostInbox::Deliver);
}

void HostInbox::Deliver() {
    if (!framedMessage.Empty())
        RaiseEach(framedMessage, framed);
    RaiseEach(rawMessage, raw);
}

}  // namespace plinth::inline engine
