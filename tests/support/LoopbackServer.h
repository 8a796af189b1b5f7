#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plinth {

/// An HTTP server on a free loopback port that answers as a test tells it to, and records what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;    ///< Decoded, without the query.
        std::string target;  ///< Path and query as they were sent.
        std::map<std::string, std::string> headers;
        std::string body;

        /// Found without regard to case; empty when absent.
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        std::chrono::milliseconds delay{0};  ///< Cut short when the server is destroyed.
    };

    /// Runs on one of the server's threads, but never two at a time.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// Sets, or replaces, the answer to every method at `path`; "*" answers all other paths, which otherwise get 404.
    void On(std::string path, Handler handler);
    void On(std::string path, Reply reply);
    /// Gives the replies in turn, and the last one from then on.
    void OnInTurn(std::string path, std::vector<Reply> replies);

    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(const std::string& path = "") const;
    /// What has arrived so far, oldest first: at `path`, or anywhere when it is empty.
    std::vector<Request> Requests(const std::string& path = "") const;

    /// An address at which nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace plinth
