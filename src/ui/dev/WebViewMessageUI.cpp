/*
 * Logs the messages exchanged with web views as lines of a bounded list. `Begin` subscribes to
 * both directions and `Close` unsubscribes, so only traffic during that time is recorded. Both
 * handlers meet in `AddLine`, which marks the list as changed, and `LastDo` then scrolls it once
 * for the whole frame.
 */
#include "ui/dev/WebViewMessageUI.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/system/Time.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/util/TimeText.h"
#include "ui/dev/TextList.h"

namespace plinth::inline ui {

void WebViewMessageUI::Initialize() {
    ScreenUI::Initialize();
    const Ref<Animator> animator = Object().Require<Animator>("Panel");
    AddButtonClickEvent("Handle", [animator] { animator->SetTrigger("Expand"); });
    AddButtonClickEvent("Collapse", [animator] { animator->SetTrigger("Collapse"); });
}

void WebViewMessageUI::Begin(const UIParam& param) {
    ScreenUI::Begin(param);
    Object().Require<Animator>("Panel").SetTrigger("Init");
    Dispatcher::Get<MessageOnReceiveMessage>().AddOnce(this, &WebViewMessageUI::OnReceiveMessage);
    Dispatcher::Get<MessageOnSendMessage>().AddOnce(this, &WebViewMessageUI::OnSendMessage);
}

void WebViewMessageUI::LastDo() {
    // Clears the mark as it reads it, so ten messages in one frame cost a single layout pass.
    if (!std::exchange(hasNewLines, false))
        return;

    auto& list = Object().Require<ScrollView>("Scroll View");
    // The scroll position is relative to the content's size, so the new lines must be laid out
    // first.
    list.Content().RebuildLayout();
    list.SetNormalizedPosition(0);
}

void WebViewMessageUI::Close() {
    // Unsubscribes before the list is emptied, so no message can add a line to a closed screen.
    Dispatcher::Get<MessageOnReceiveMessage>().RemoveAll(this);
    Dispatcher::Get<MessageOnSendMessage>().RemoveAll(this);
    TrimTextLines(Object().Require("Content"), 0);
    ScreenUI::Close();
}

void WebViewMessageUI::OnReceiveMessage(const std::string& from, const std::string& message) {
    AddLine("<color=#FF0000>receive</color> from", from, message);
}

void WebViewMessageUI::OnSendMessage(const std::string& to, const std::string& message) {
    AddLine("<color=#0000FF>send</color> to", to, message);
}

void WebViewMessageUI::AddLine(std::string_view direction, const std::string& channel, const std::string& message) {
    SceneObject& list = Object().Require("Content");
    // Makes room for the line about to be added, so the list never exceeds `MostLines`.
    TrimTextLines(list, MostLines - 1);
    // Only the message is made literal, as the direction brings color tags that have to work.
    AddTextLine(list, Object().Require("Line"),
                fmt::format("[{}] [{} <color=#FFFF00>{}</color>] {}", FormatTimeOfDay(Time::Local(), 2), direction,
                            channel, LiteralText(message)));
    hasNewLines = true;
    // Passes on the bare message, without the time and markup of the line.
    Dispatcher::Get<MessageDebugMessageToWebview>().Dispatch(message);
}

}  // namespace plinth::inline ui
