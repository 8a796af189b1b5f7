#include "engine/async/Workers.h"

#include "engine/Engine.h"
#include "engine/async/Mailbox.h"

#include <atomic>
#include <list>
#include <mutex>

#include <sched.h>

#include <tbb/global_control.h>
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

namespace {

/// How the kernel schedules a thread. Asked of the kernel itself, since the thread library keeps what it first found.
struct Scheduling {
    int policy = SCHED_OTHER;
    sched_param param{};

    static Scheduling OfThisThread() {
        Scheduling scheduling{sched_getscheduler(0)};
        sched_getparam(0, &scheduling.param);
        return scheduling;
    }
    bool IsRealTime() const {
        const int kind = policy & ~SCHED_RESET_ON_FORK;
        return kind == SCHED_FIFO || kind == SCHED_RR;
    }
    /// Refused without the right to it, which leaves the thread as it was.
    void Apply() const { sched_setscheduler(0, policy, &param); }
};

/// A parallel loop's state. A helper may come after the loop has ended; it then finds no run left and leaves `body`
/// alone.
struct Loop {
    const std::function<void(std::size_t)>* body;
    std::size_t count, grain, runs;
    /// The caller's, which a helper takes on while it runs, if the caller runs ahead of other work.
    Scheduling caller;
    std::atomic<std::size_t> next = 0, done = 0, helpersToCome = 0;
    std::mutex failing;
    std::exception_ptr failure;

    /// As `Take`, at the caller's priority: the caller waits for a run once it has begun, so a helper that lost its
    /// core to other work would hold the caller back with it.
    void Help() {
        if (!caller.IsRealTime() || next >= runs)
            return Take();
        const Scheduling own = Scheduling::OfThisThread();
        caller.Apply();
        Take();
        own.Apply();
    }

    void Take() {
        for (std::size_t run = next++; run < runs; run = next++) {
            try {
                for (std::size_t i = run * grain, end = std::min(count, i + grain); i < end; ++i)
                    (*body)(i);
            } catch (...) {
                const std::lock_guard lock(failing);
                if (!failure)
                    failure = std::current_exception();
            }
            if (++done == runs)
                done.notify_all();
        }
    }
};

/// The loops whose helpers have not all come. Held here rather than by the queued helpers, so that a helper that
/// never runs, as when the process ends first, leaves nothing unaccounted for; never destroyed, since a helper may
/// still come while the process ends.
struct PendingLoops {
    std::mutex mutex;
    std::list<std::shared_ptr<Loop>> loops;
};

PendingLoops& Pending() {
    static auto* const pending = new PendingLoops;
    return *pending;
}

}  // namespace

// The caller takes runs as well, one at a time, and then waits only for runs that others have begun. A worker that
// comes late, as on a loaded machine, finds nothing left; the caller has done its part meanwhile instead of waiting.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body, std::size_t grain) {
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t runs = (count + grain - 1) / grain;
    const auto threads = std::size_t(tbb::this_task_arena::max_concurrency());
    if (runs <= 1 || threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }

    const auto loop = std::make_shared<Loop>(&body, count, grain, runs, Scheduling::OfThisThread());
    const std::size_t helpers = std::min(runs, threads) - 1;
    loop->helpersToCome = helpers;
    PendingLoops& pending = Pending();
    std::list<std::shared_ptr<Loop>>::iterator entry;
    {
        const std::lock_guard lock(pending.mutex);
        entry = pending.loops.insert(pending.loops.end(), loop);
    }
    for (std::size_t helper = 0; helper < helpers; ++helper)
        tbb::this_task_arena::enqueue([held = loop.get(), entry, &pending] {
            held->Help();
            if (--held->helpersToCome == 0) {
                const std::lock_guard lock(pending.mutex);
                pending.loops.erase(entry);
            }
        });
    loop->Take();
    for (std::size_t done = loop->done; done < runs; done = loop->done)
        loop->done.wait(done);
    if (loop->failure)
        std::rethrow_exception(loop->failure);
}

}  // namespace plinth::inline engine
