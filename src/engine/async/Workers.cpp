#include "engine/async/Workers.h"

#include "engine/Engine.h"
#include "engine/async/Mailbox.h"

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace plinth::inline engine {

namespace {

/// Ends the scheduler's threads when it goes, unless something else in the process still uses them.
struct Threads {
    tbb::task_scheduler_handle scheduler{tbb::attach()};

    ~Threads() { tbb::finalize(scheduler, std::nothrow); }
};

/// The engine does not end before its jobs have.
struct Jobs {
    Threads threads;
    tbb::task_arena arena;
    tbb::task_group group;

    ~Jobs() {
        arena.execute([&] { group.wait(); });
    }
};

}  // namespace

Task<> detail::RunOnWorker(std::function<void()> job) {
    const Completion<> done;
    Mailbox& mail = Engine::Current().Mail();
    Jobs& jobs = Service<Jobs>();
    jobs.arena.enqueue(jobs.group.defer([done, &mail, expected = mail.Expect(), job = std::move(job)] {
        try {
            job();
            mail.Post([done] { done.Resolve(); });
        } catch (...) {
            mail.Post([done, error = std::current_exception()] { done.Fail(error); });
        }
    }));
    return done.Wait();
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body, std::size_t grain) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, grain), [&](const auto& range) {
        for (std::size_t i = range.begin(); i < range.end(); ++i)
            body(i);
    });
}

}  // namespace plinth::inline engine
