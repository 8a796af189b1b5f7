#include "sample/service/Listener.h"

#include "engine/system/ThreadName.h"

#include <httplib.h>

namespace plinth::sample {
namespace {

constexpr const char* Loopback = "127.0.0.1";
/// Enough that stalled requests leave room for the others.
constexpr std::size_t Threads = 32;

Request Read(const httplib::Request& incoming) {
    Request request{.method = incoming.method,
                    .target = incoming.target,
                    .path = incoming.path,
                    .fields = {incoming.params.begin(), incoming.params.end()},
                    .body = incoming.body,
                    .arrival = std::chrono::steady_clock::now()};
    for (const auto& [name, part] : incoming.files)
        request.fields[name] = part.content;
    for (const auto& [name, value] : incoming.headers) {
        std::string lowered = name;
        std::ranges::transform(name, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[lowered] = value;
    }
    return request;
}

void Write(Reply reply, httplib::Response& response) {
    // Left unset, a 200 becomes a 206 when the client asked for a range.
    if (reply.status != 200)
        response.status = reply.status;
    if (reply.body.empty())
        return;

    // What comes from a provider is not compressed, which on loopback would only cost time.
    const std::size_t size = reply.body.size();
    response.set_content_provider(size, reply.contentType,
                                  [body = std::move(reply.body), truncated = reply.truncated](
                                      std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      if (offset > body.size() || length > body.size() - offset)
                                          return false;
                                      return sink.write(&body[offset], truncated ? length / 2 : length) && !truncated;
                                  });
}

}  // namespace

Listener::Listener(int port, Handler handler) : server(std::make_unique<httplib::Server>()) {
    const httplib::Server::Handler answer = [handler = std::move(handler)](const auto& request, auto& response) {
        Write(handler(Read(request)), response);
    };
    server->Get(".*", answer).Post(".*", answer);
    server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // A connection that is kept alive holds a thread, and stopping waits for it.
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    const auto listening = std::make_shared<int>();
    server->set_socket_options([listening](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    const int bound = port == 0 ? server->bind_to_any_port(Loopback) : server->bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", Loopback, port));
    // The library queues only five connections; a burst of more would wait a second for its packets to be resent.
    listen(*listening, SOMAXCONN);

    address = fmt::format("http://{}:{}", Loopback, bound);
    thread = std::thread([this] {
        // Its pool's threads, started from here, take the name too.
        NameThisThread("sample service");
        server->listen_after_bind();
    });
    while (!server->is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    server->stop();
    thread.join();
}

}  // namespace plinth::sample
