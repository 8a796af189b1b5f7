/*
 * Sends messages from outside into a running module, either as frames from its host or as events
 * from the web pages it shows. An input is split into at most a few messages. MessageTarget first
 * brings the module and its three sheets back, as an earlier input may have closed them, and then
 * leaves the sending to Deliver. Each message is followed by frames of its own, so that it takes
 * effect before the next one.
 */
#include "danji/screens/web/HoDetailWebView.h"
#include "danji/screens/web/HoShortsWebView.h"
#include "danji/screens/web/PhoneAuthWebView.h"
#include "engine/web/WebView.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/RunningComplex.h"
#include "ui/core/IUICollection.h"

#include <typeindex>

namespace plinth::fuzz {
namespace {

using namespace danji;

// Bounds the time that one input can take.
constexpr std::size_t MostMessages = 8;

/// A JSON list is a series of messages, and anything else one message as it stands.
std::vector<std::string> Messages(std::string_view input, bool dataAsText) {
    // Parsing does not throw here. Text that is not JSON gives a discarded value, which is no
    // list, and so goes out unchanged as a single message.
    Json list = Json::parse(input, nullptr, false);
    if (!list.is_array())
        return {std::string(input)};

    std::vector<std::string> messages;
    for (Json& message : list) {
        // Pages send their data as JSON within a text, so {"data": {"y": 0}} becomes {"data":
        // "{\"y\":0}"}. Inputs keep it as an object, which is easier to mutate. contains is false
        // for anything but an object, so other elements are never indexed by key.
        if (dataAsText && message.contains("data") && message["data"].is_object())
            message["data"] = Expanded(message["data"]);
        if (messages.size() < MostMessages)
            messages.push_back(Expanded(message));
    }
    return messages;
}

/// Sends messages to the running module, whose three sheets are open.
class MessageTarget : public FuzzTarget {
public:
    void Run(std::string_view input) override {
        // Leaving is sound, but starting again would take most of the time.
        if (input.find("exit") != input.npos)
            return;

        // Has to come before the sheets, which are opened through the module's services.
        complex.Revive();
        KeepOpen<HoDetailWebView>(HoDetailWebView::HoDetailWebViewParam{complex.Address(), ItemDetailData()});
        KeepOpen<HoShortsWebView>(HoShortsWebView::HoShortsWebViewParam{complex.Address()});
        KeepOpen<PhoneAuthWebView>(PhoneAuthWebView::PhoneAuthWebViewParam{"token"});
        Deliver(input);
    }

protected:
    virtual void Deliver(std::string_view input) = 0;

    RunningComplex complex;
    // Keyed by the type of the sheet, so there is at most one page for each. Only KeepOpen adds
    // entries, so a message that closes a page does not disturb a loop over the map.
    std::map<std::type_index, Ref<WebView>> pages;

private:
    template <class Sheet>
    void KeepOpen(const UIParam& param) {
        Ref<WebView>& page = pages[typeid(Sheet)];
        // A sheet that is still showing is reused, together with whatever state earlier messages
        // left in it. One that has gone or been hidden is opened anew, and its page replaces the
        // old entry.
        if (!page || !page->Object().ActiveInHierarchy())
            page = complex.Services().ui.Open<Sheet>(param).Object().template Require<WebView>("WebViewImpl");
    }
};

class HostFramesTarget final : public MessageTarget {
public:
    std::vector<std::string> Seeds() override {
        // The last seed is no list and is therefore sent exactly as written, with the number still
        // in the form 1e3.
        return {
            R"([{"target": "unity", "data": "back"}])",
            R"([{"id": 1, "seq": "end", "target": "unity", "data": {"a": [1, 2.5, null, true]}}])",
            R"([{"id": "7", "seq": "start", "target": "webview", "data": "it's \"\u2028\\\n"}])",
            R"({"data": 1e3, "target": "webview"})",
        };
    }

private:
    void Deliver(std::string_view input) override {
        for (const std::string& frame : Messages(input, false)) {
            // A frame may end the module, after which the remaining ones are no longer posted.
            if (complex.IsRunning())
                complex.App().Post(frame);
            complex.Frames(1);
        }
    }
};

class PageMessagesTarget final : public MessageTarget {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = {R"({"target": "react", "data": "openModal"})"};
        // These commands are plain texts, which Messages leaves alone, whereas the events below
        // carry objects and are turned into text.
        for (const char* command : {"BACK", "lockToLandscape", "lockToPortrait", "closeWebview", "statusBarDarkContent",
                                    "showPyeong", "showM2", "increaseWebview", "decreaseWebview", "sendItemData",
                                    "sendPhoneNumberToWebView", "closePhoneVerificationWebview"})
            seeds.push_back(Json::array({ToViewer(command)}).dump());
        for (const char* name :
             {"BACK", "LOCK_TO_LANDSCAPE", "DOMContentLoaded", "sendPhoneNumberToUnity", "scrollY", "phoneVerification",
              "phoneVerificationWithWebviewClose", "REQUEST_INQUIRY_WITHOUT_ITEM"})
            seeds.push_back(Json::array({PageEvent(name)}).dump());
        // A swipe spans several messages, so its three steps also come as one series in their
        // proper order.
        seeds.push_back(Json::array({PageEvent("swipeBegin"), PageEvent("swipe"), PageEvent("swipeEnd")}).dump());
        return seeds;
    }

private:
    static Json ToViewer(Json data) { return {{"target", "unity"}, {"data", std::move(data)}}; }

    static Json PageEvent(const char* name) {
        // The same data serves every event: it has a position, a movement and a phone number,
        // whichever of them the event reads.
        return ToViewer({{"eventName", name}, {"data", {{"y", 0}, {"moveY", 40.5}, {"phone", "01012345678"}}}});
    }

    void Deliver(std::string_view input) override {
        for (const std::string& message : Messages(input, true)) {
            // Every sheet gets every message, including those meant for another one. A page may
            // have gone because of an earlier message, hence the check.
            for (const auto& [sheet, page] : pages)
                if (page)
                    page->messageReceived.Raise(message, complex.Address());
            complex.Frames(2);
        }
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeHostFramesTarget() {
    return std::make_unique<HostFramesTarget>();
}

std::unique_ptr<FuzzTarget> MakePageMessagesTarget() {
    return std::make_unique<PageMessagesTarget>();
}

}  // namespace plinth::fuzz
