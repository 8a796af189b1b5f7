/*
 * Checks the messages exchanged with the host app and with a web page. Frames from the host go
 * through OnRNMessage to the handler of their target or to the callback waiting for a reply;
 * messages from a page go through PageBridge to the host or to the view's callback. Most tests
 * stay within the process and read what the listener, the fake host or the console has gathered.
 * One loads a real page from a loopback server to see that text survives the way into JavaScript
 * and back.
 */
#include "engine/scene/SceneObject.h"
#include "engine/web/WebView.h"
#include "framework/messaging/FrameworkMessages.h"
#include "framework/messaging/HostMessageManager.h"
#include "framework/messaging/PageBridge.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {

namespace {

using namespace testing;

struct Listener : Tracked {
    void OnFrame(const MessageHandler& frame) { heard.push_back(fmt::format("{} {}", frame.id, frame.Text())); }

    std::vector<std::string> heard;
};

class BridgeTest : public FrameworkTest {
protected:
    BridgeTest() { HostMessageManager::Instance().AddHandler("unity", &listener, &Listener::OnFrame); }

    // Adds the prefix without which a frame is ignored.
    static void Post(const std::string& json) { HostMessageManager::Instance().OnRNMessage("@UnityMessage@" + json); }

    Listener listener;
};

}  // namespace

TEST_F(BridgeTest, FramesGoToTheirTarget) {
    // The prefix is taken out wherever it occurs, even within the data, which leaves two spaces
    // between a and b. A frame without an id is heard with -1.
    Post(R"({"target": "unity", "data": "a @UnityMessage@ b"})");
    Post(R"(@UnityMessage@{"target": "unity", "data": "framed twice"})");
    Post(R"({"id": "7", "seq": "start", "target": "unity", "data": 5})");
    Post(R"({"target": "webview", "data": "other"})");
    // A frame marked "end" is a reply, and with no callback waiting for it, it does not fall
    // through to the listener.
    Post(R"({"seq": "end", "target": "unity", "data": "a stray reply"})");
    HostMessageManager::Instance().OnRNMessage(R"({"target": "unity", "data": "no prefix"})");
    EXPECT_THAT(listener.heard, ElementsAre("-1 a  b", "-1 framed twice", "7 5"));
}

TEST_F(BridgeTest, AMalformedFrameLogsOneError) {
    for (const char* json :
         {"{", "[]", R"({"id": "x", "target": "unity"})", R"({"target": {}})", R"({"target": "unity", "data": []})"}) {
        Post(json);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << json;
    }
    EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(BridgeTest, AReplyReachesItsCallbackOnce) {
    std::vector<Json> replies;
    HostMessageManager::Instance().SendMessageToRN(
        {"app", Json::object(), [&](const Json& r) { replies.push_back(r); }});
    // The reply is built from the frame that was sent, so it carries the same id, by which the
    // callback is found.
    Json frame = Json::parse(host->heard.at(0).substr(HostMessageManager::MessagePrefix.size()));
    EXPECT_EQ(frame["seq"], "start");

    frame.update({{"seq", "end"}, {"data", 3}});
    Post(frame.dump());
    // The first reply has used up the callback, so the same frame again has no effect.
    Post(frame.dump());
    EXPECT_THAT(replies, ElementsAre(3));
}

TEST_F(BridgeTest, PageMessagesGoToTheHostOrTheView) {
    int mirrored = 0;
    Dispatcher::Get<MessageOnReceiveMessage>().Add([&](const auto&, const auto&) { ++mirrored; });
    std::vector<ReactEvent> events;
    // The data for unity is itself JSON inside a string. The third text holds no event, so value()
    // throws in the callback, and that must neither escape nor be logged.
    for (const char* text : {
             R"({"target": "react", "data": "T"})",
             R"({"target": "unity", "data": "{\"eventName\": \"move\", \"data\": {\"moveY\": 2.5}}"})",
             R"({"target": "unity", "data": "makes the callback throw"})",
             R"({"target": "react", "data": {}})",
             R"({"target": "other", "data": "x"})",
             "no JSON",
         })
        PageBridge::ReceiveMessageFromWebview(
            text, [&](const ReactMessage& message) { events.push_back(message.EventFromData().value()); });

    // All six texts are mirrored, even the one that is no JSON.
    EXPECT_EQ(mirrored, 6);
    EXPECT_THAT(host->heard, ElementsAre("{\n  \"type\": \"T\",\n  \"data\": null\n}"));
    // The absent first field is read as 0 and the last as an empty text.
    EXPECT_THAT(events, ElementsAre(FieldsAre("move", Optional(FieldsAre(0, 2.5f, "")))));
    EXPECT_THAT(*console, IsEmpty());
}

TEST_F(BridgeTest, APageGetsCommandsAndDebugEventsUnchanged) {
    LoopbackServer server;
    server.On("/", LoopbackServer::Reply{.body = R"(<script>
        onMessageFromUnity = text => plinth.postMessage(text);
        addEventListener('debug', event => plinth.postMessage(event.data.say));
        plinth.postMessage('ready')</script>)",
                                         .contentType = "text/html"});
    std::vector<std::string> echoes;
    const Ref<WebView> view = SceneObject::Create("Page").AddComponent<WebView>();
    view->messageReceived.Add([&](const std::string& text, const std::string&) { echoes.push_back(text); });
    view->Load(server.Url("/"));
    // The page says ready after it has set up its handlers; a command sent earlier could find
    // none.
    RunUntil([&] { return !echoes.empty(); });

    const std::string command = "');\"\\n\r\n\u2028한";
    PageBridge::SendMessageToWebview(command, *view);
    // A debug message has to be JSON, so this one leaves no echo between the other two.
    PageBridge::SendDebugMessageToWebview("no JSON", *view);
    PageBridge::SendDebugMessageToWebview(R"({"say": "it's"})", *view);
    RunUntil([&] { return echoes.size() >= 3; });
    EXPECT_THAT(echoes, ElementsAre("ready", command, "it's"));
}

TEST(PageBridge, ACommandCannotBreakOutOfItsLiteral) {
    // The raw string expects a backslash and letters for each line break. U+2028 and U+2029 are
    // escaped too, since older JavaScript engines end a line at them even inside a literal, while
    // the Korean letter stays as it is.
    EXPECT_EQ(PageBridge::ScriptLiteral("a'b\"c\\d\r\ne\u2028\u2029한"), R"('a\'b\"c\\d\r\ne\u2028\u2029한')");
}

}  // namespace plinth
