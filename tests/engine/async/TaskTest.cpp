/*
 * Drives coroutine tasks by running engine frames and checks when they resume, how they end and
 * where their errors go. The fixture supplies small tasks that count how often they got past their
 * wait and how often they were unwound. Await runs a task to its end and hands back its result or
 * exception, while a TaskScope owns tasks that nobody awaits. The later tests hand work to real
 * threads, and those that block a worker open its gate again and run frames until the mailbox is
 * quiet.
 */
#include "engine/async/Combinators.h"
#include "engine/async/Mailbox.h"
#include "engine/async/TaskScope.h"
#include "engine/async/Workers.h"
#include "engine/system/Time.h"
#include "engine/util/Finally.h"
#include "tests/support/EngineTest.h"

#include <future>

#include <sched.h>

namespace plinth {
namespace {

using namespace testing;

struct Tasks : EngineTest {
    Task<int> After(int frames, CancellationToken token = {}) {
        // Counts on the way out however the body ends, by returning, by cancellation or by being
        // destroyed at its wait, whereas resumed counts only the bodies that got past the wait.
        const Finally count([this] { ++unwound; });
        co_await WaitFrames(frames, token);
        ++resumed;
        co_return frames;
    }
    // The second wait begins when the first has ended, so Twice(2) takes 2 + 2 = 4 frames and
    // returns 4.
    Task<int> Twice(int frames) { co_return co_await After(frames) + co_await After(frames); }
    static Task<int> Failing() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    static Task<> Sleep(float seconds) { co_await Delay(seconds); }
    template <class... Each>
    static auto All(Each... each) {
        // Moved in one by one, because a braced list would copy its elements.
        std::vector<Task<int>> tasks;
        (tasks.push_back(std::move(each)), ...);
        return WhenAll(std::move(tasks));
    }

    int resumed = 0, unwound = 0;
};

TEST_F(Tasks, AWaiterResumesInTheFrameItsTaskEnds) {
    EXPECT_EQ(Await(Twice(2)), 4);
    // Exactly the four frames waited for: passing results from After to Twice and on to Await
    // costs no further frame.
    EXPECT_EQ(Time::Frame(), 4u);
}

TEST_F(Tasks, EndingAScopeUnwindsItsTasksWithoutResumingThem) {
    {
        TaskScope scope;
        scope.Run(Twice(2));
        scope.Run(After(1)).Stop();
        // Stop unwinds the task at once, before another frame runs.
        EXPECT_EQ(unwound, 1);
        RunFrames();
    }
    RunFrames(5);
    EXPECT_EQ(resumed, 0);
    // One from the stopped task and one from the first After inside Twice, which had a frame left
    // to wait when the scope ended. The second After had not begun.
    EXPECT_EQ(unwound, 2);
}

TEST_F(Tasks, AFailureNobodyAwaitsIsLoggedButACancellationIsNot) {
    TaskScope scope;
    CancellationSource source;
    scope.Run(Failing());
    scope.Run(After(9, source.Token()));
    source.Cancel();
    RunFrames();
    EXPECT_TRUE(scope.IsIdle());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, ATaskThatIgnoresTheTokenCanStillBeCancelled) {
    CancellationSource source;
    EXPECT_EQ(Await(WithCancellation(After(2), source.Token())), 2);

    // After(50) is given no token, so the wrapper alone has to notice the cancellation and give up
    // the wait.
    Task<int> task = WithCancellation(After(50), source.Token());
    source.Cancel();
    EXPECT_THROW(Await(std::move(task)), OperationCancelled);
    EXPECT_EQ(resumed, 1);
}

TEST_F(Tasks, WhenAllKeepsOrderAndFailsAtTheFirstError) {
    EXPECT_THAT(Await(All(After(3), After(1), After(2))), ElementsAre(3, 1, 2));
    EXPECT_THROW(Await(All(After(50), Failing())), std::runtime_error);
    // The first group takes 3 frames, its longest wait, since the waits overlap. The second fails
    // 1 frame later without sitting out the 50.
    EXPECT_EQ(Time::Frame(), 4u);
}

TEST_F(Tasks, DelaysRunOnScaledTime) {
    const Task<> task = Sleep(1);
    Time::SetScale(0);
    RunFrames(60);
    Time::SetScale(1);
    // The 60 frames at scale 0 add nothing to the delay. At a thirtieth of a second per frame it
    // then needs 30 frames, so 29 are one too few.
    RunFrames(29);
    EXPECT_FALSE(task.IsDone());
    RunFrames();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(Tasks, AWorkerHandsBackItsResultOrErrorAndMayOutliveItsTask) {
    EXPECT_TRUE(Await(RunOnWorker([main = std::this_thread::get_id()] { return std::this_thread::get_id() != main; })));
    EXPECT_THROW(Await(RunOnWorker([] { throw std::out_of_range(""); })), std::out_of_range);

    // The task is dropped while the worker still waits at the gate, so the worker finishes with
    // nobody left to take its string.
    std::promise<void> go;
    (void)RunOnWorker([gate = go.get_future()] { return gate.wait(), std::string(100, 'x'); });
    go.set_value();
    RunUntil([&] { return !engine->Mail().IsBusy(); });
}

TEST_F(Tasks, AParallelLoopVisitsEachIndexOnceAndPassesOnAFailure) {
    // Nothing at all, less than one grain, a grain of one, and counts that do not divide evenly:
    // 156 is two runs of 64 and 28 over, 1000 is 142 runs of 7 and 6 over.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 1}, {1, 64}, {6, 1}, {156, 64}, {1000, 7}};
    for (auto [count, grain] : cases) {
        // Atomic, so that an index visited by two threads at once shows as 2 and is not lost in a
        // race.
        std::vector<std::atomic<int>> visits(count);
        const auto visit = [&](std::size_t i) { ++visits[i]; };
        ParallelFor(count, visit, grain);
        EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& visited) { return visited == 1; }))
            << count << " by " << grain;
    }

    const auto failing = [](std::size_t i) {
        if (i == 57)
            throw std::out_of_range("");
    };
    EXPECT_THROW(ParallelFor(100, failing, 8), std::out_of_range);
}

TEST_F(Tasks, AParallelLoopEndsWhileEveryWorkerIsBusy) {
    std::promise<void> go;
    const std::shared_future<void> gate = go.get_future().share();
    for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i)
        (void)RunOnWorker([gate] { gate.wait(); });

    std::atomic<int> visited = 0;
    const auto visit = [&](std::size_t) { ++visited; };
    // Has to return while the gate is still shut, so the calling thread must be able to do the
    // whole loop itself. Waiting for a helper to start would hang here, as the gate opens only
    // afterwards.
    ParallelFor(1000, visit, 10);
    EXPECT_EQ(visited, 1000);
    go.set_value();
    RunUntil([&] { return !engine->Mail().IsBusy(); });
}

// A frame thread that runs ahead of other work must not wait behind a worker that ran its loop at a lower priority.
TEST_F(Tasks, AParallelLoopsHelpersRunAtItsCallersPriorityAndOnlyThen) {
    const auto policiesOfALoop = [] {
        std::vector<int> policies(64);
        const auto note = [&](std::size_t i) {
            // Keeps each index busy long enough for helpers to join in, otherwise the caller could
            // finish the loop alone and the check would say nothing about them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Zero means the calling thread. Linux reports the reset flag together with the
            // policy, so it is masked out before comparing. Each index writes its own element,
            // which needs no lock.
            policies[i] = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
        };
        ParallelFor(policies.size(), note, 1);
        return policies;
    };

    EXPECT_THAT(policiesOfALoop(), Each(SCHED_OTHER));
    // As a frame thread is put first: the threads that it starts run as usual.
    const sched_param first{.sched_priority = 1}, usual{};
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &first) != 0)
        GTEST_SKIP() << "this machine does not let the tests run a thread ahead of other work";
    const std::vector<int> ahead = policiesOfALoop();
    // Put back before the results are checked, since the last loop has to be started at the usual
    // priority.
    sched_setscheduler(0, SCHED_OTHER, &usual);
    EXPECT_THAT(ahead, Each(SCHED_FIFO));
    EXPECT_THAT(policiesOfALoop(), Each(SCHED_OTHER)) << "the workers went back to their own priority";
}

}  // namespace
}  // namespace plinth
