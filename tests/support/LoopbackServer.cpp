/*
 * Runs an HTTP server on a thread of its own and answers requests from a table of handlers keyed
 * by path. Server threads come in through State::Answer while the test calls On and Requests, so
 * one mutex guards the handlers, the recorded requests and the stop flag.
 */
#include "tests/support/LoopbackServer.h"

#include <condition_variable>
#include <httplib.h>
#include <strings.h>

namespace plinth {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void Answer(const httplib::Request& incoming, httplib::Response& response) {
        const Request request{incoming.method,
                              incoming.path,
                              incoming.target,
                              {incoming.headers.begin(), incoming.headers.end()},
                              incoming.body};

        std::unique_lock lock(mutex);
        // Recorded before it is answered, so requests that get a 404 or are still being delayed
        // are listed too.
        requests.push_back(request);
        const auto handler = handlers.find(handlers.contains(request.path) ? request.path : "*");
        // The handler runs with the mutex held. It must not call On or Requests on this server,
        // which would lock the same mutex again.
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);
        // Waiting releases the mutex, so a delayed reply doesn't hold up other requests.
        stopSignal.wait_for(lock, reply.delay, [&] { return stopping; });

        // Left unset, a 200 becomes a 206 when the client asked for a range.
        if (reply.status != 200)
            response.status = reply.status;
        // This replaces all headers, so it has to come before set_content, which adds the content
        // type.
        response.headers = {reply.headers.begin(), reply.headers.end()};
        response.set_content(reply.body, reply.contentType);
    }
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    return {};
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state.get());
    state->server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);

    // Stopping waits for connections that are kept alive.
    state->server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    // Binding happens here and not on the thread, so the port is known, or the failure thrown,
    // before the constructor returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("No loopback port is free");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // Ensures that a destructor which follows at once finds a running server to stop.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Changed under the mutex, so a delayed answer can't miss the signal between testing the
        // flag and going to sleep.
        std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->stopSignal.notify_all();
    state->server.stop();
    state->thread.join();
}

void LoopbackServer::On(std::string path, Handler handler) {
    std::scoped_lock lock(state->mutex);
    state->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::On(std::string path, Reply reply) {
    OnInTurn(std::move(path), {std::move(reply)});
}

void LoopbackServer::OnInTurn(std::string path, std::vector<Reply> replies) {
    On(std::move(path), [replies = std::move(replies), turn = std::size_t{0}](const Request&) mutable {
        // With two replies the index runs 0, 1, 1, and so on. The counter needs no lock of its own
        // because Answer calls handlers one at a time. An empty list makes at() throw on the first
        // request.
        return replies.at(std::min(turn++, replies.size() - 1));
    });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    std::scoped_lock lock(state->mutex);
    std::vector<Request> found = state->requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

}  // namespace plinth
