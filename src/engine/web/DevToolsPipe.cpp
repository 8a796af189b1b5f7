/*
 * Moves zero-terminated messages between callers and a browser that lives on the pipe's own
 * thread. Send queues text under the mutex and wakes the thread, whose loop in Run calls Exchange
 * to wait on the socket and the wake signal together. Only that thread touches `incoming`, and it
 * calls the listener. An exception, from a failed start or a lost connection, ends the loop and
 * reaches `closed`; a requested stop does not.
 */
#include "engine/web/DevToolsPipe.h"

#include "engine/system/ThreadName.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plinth::inline engine {
namespace {

constexpr std::size_t ReadBytes = 64 * 1024;

}  // namespace

DevToolsPipe::DevToolsPipe(BrowserLaunch launch, Listener listener)
    : listener(std::move(listener)),
      wakeSignal(eventfd(0, EFD_CLOEXEC)),
      thread(std::bind_front(&DevToolsPipe::Run, this), std::move(launch)) {}

DevToolsPipe::~DevToolsPipe() {
    // The flag must be set before the wake, or the thread could go back to waiting without seeing
    // it. As join waits for that thread, a listener must not destroy the pipe.
    thread.request_stop();
    Wake();
    thread.join();
    close(wakeSignal);
}

void DevToolsPipe::Send(std::string_view message) {
    std::scoped_lock lock(mutex);
    outgoing.append(message).push_back('\0');
    Wake();
}

void DevToolsPipe::Wake() const {
    eventfd_write(wakeSignal, 1);
}

void DevToolsPipe::Run(std::stop_token stop, const BrowserLaunch& launch) {
    NameThisThread("browser pipe");
    try {
        const BrowserProcess browser(launch);
        while (!stop.stop_requested())
            Exchange(browser.Socket());
    } catch (const std::exception& error) {
        listener.closed(error.what());
    }
}

void DevToolsPipe::Exchange(int socket) {
    pollfd waits[] = {{socket, POLLIN}, {wakeSignal, POLLIN}};
    // An idle socket is nearly always writable, so asking for POLLOUT with nothing to send would
    // make the loop spin.
    if (std::scoped_lock lock(mutex); !outgoing.empty())
        waits[0].events |= POLLOUT;
    if (poll(waits, std::size(waits), -1) < 0)
        return;

    if (eventfd_t count = 0; waits[1].revents)
        eventfd_read(wakeSignal, &count);
    if (waits[0].revents & POLLOUT)
        Write(socket);
    // Hang-ups and errors count as well, so that Read meets the end of the stream and throws.
    if (waits[0].revents & ~POLLOUT)
        Read(socket);
}

void DevToolsPipe::Write(int socket) {
    std::scoped_lock lock(mutex);
    const ssize_t sent = send(socket, outgoing.data(), outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A send may take only part of the queue; the rest goes out in later rounds.
    if (sent > 0)
        outgoing.erase(0, sent);
}

void DevToolsPipe::Read(int socket) {
    char bytes[ReadBytes];
    const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0)
        throw std::runtime_error("The browser has stopped");

    std::string_view rest(bytes, count);
    // After "ab\0cd", the listener gets what was left over plus "ab", and "cd" waits in `incoming`
    // for its zero byte. The view it receives is valid only during the call.
    for (std::size_t end; (end = rest.find('\0')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
        listener.received(incoming.append(rest.substr(0, end)));
        incoming.clear();
    }
    incoming.append(rest);
}

}  // namespace plinth::inline engine
