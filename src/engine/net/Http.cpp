/*
 * Passes a request to the transfer thread and awaits the reply, which travels back as a mailbox
 * message.
 */
#include "engine/net/Http.h"

#include "engine/Engine.h"
#include "engine/async/Completion.h"
#include "engine/async/Mailbox.h"
#include "engine/net/TransferThread.h"
#include "engine/util/Finally.h"

namespace plinth::inline engine {

Task<HttpResponse> SendHttp(HttpRequest request) {
    Mailbox& mail = Engine::Current().Mail();
    const std::shared_ptr<void> expected = mail.Expect();
    const Completion<HttpResponse> reply;

    const TransferThread::Id id =
        Service<TransferThread>().Start(std::move(request), [&mail, reply](HttpResponse response) {
            // The shared pointer makes the message cheap to copy: the body is never duplicated.
            mail.Post([reply, held = std::make_shared<HttpResponse>(std::move(response))] {
                reply.Resolve(std::move(*held));
            });
        });
    // Runs when the coroutine ends or is dropped. `IsDone` is false just while the reply is
    // outstanding.
    const Finally abort([&] {
        if (TransferThread* thread = FindService<TransferThread>(); thread && !reply.IsDone())
            thread->Abort(id);
    });
    co_return co_await reply.Wait();
}

}  // namespace plinth::inline engine
