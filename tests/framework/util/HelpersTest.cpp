/*
 * Checks small helpers against literal results: ages told in Korean, lists of floats in Base64,
 * and a runner that takes coroutines one after another. The runner tests share a trace string, in
 * which a letter marks the start of a routine and a dot its end, so that the string shows both the
 * order and the frame of each step.
 */
#include "engine/async/Waits.h"
#include "engine/system/Time.h"
#include "framework/util/Base64Helper.h"
#include "framework/util/DateDisplay.h"
#include "framework/util/FrameTaskRunner.h"
#include "framework/util/TimeText.h"
#include "tests/framework/FrameworkTest.h"

namespace plinth {

namespace {

using namespace testing;
using namespace std::chrono_literals;

Task<> Work(std::string* trace, char name) {
    *trace += name;
    co_await NextFrame();
    *trace += '.';
}

std::vector<FrameTaskRunner::Routine> ThreeRoutines(std::string& trace) {
    // std::bind_front copies its arguments, so the trace goes in as a pointer. All three routines
    // then write to the caller's string, which has to outlive the runner.
    return {std::bind_front(Work, &trace, 'a'), std::bind_front(Work, &trace, 'b'), std::bind_front(Work, &trace, 'c')};
}

}  // namespace

TEST_F(FrameworkTest, PastTimesAreToldInKorean) {
    // Minutes and hours are rounded, so 59 min 40 s gives 60 and 90 min gives 2, whereas 27 days
    // give 3 weeks, the whole ones only.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {-1h, ""},
        {59s, "방금"},
        {59min + 40s, "60분 전"},
        {90min, "2시간 전"},
        {47h, "어제"},
        {6 * 24h, "6일 전"},
        {27 * 24h, "3주 전"},
        {89 * 24h, "1개월 전"},
        {180 * 24h, "6개월 전"},
        {364 * 24h, "9개월 전"},
        {800 * 24h, "2년 전"},
    };
    // The first 23 characters run up to the milliseconds, as in 2024-02-30T09:30:00.000, and the Z
    // completes the form.
    for (auto [ago, text] : cases)
        EXPECT_EQ(DateDisplay::Policy1(FormatUtc(Time::Utc() - ago).substr(0, 23) + "Z"), text);
    for (const char* text : {"", "2024-03-01T09:30:00Z", "2024-02-30T09:30:00.000Z"})
        EXPECT_THROW(DateDisplay::Policy1(text), std::invalid_argument) << text;
}

TEST_F(FrameworkTest, CoordinatesAreWholeFiniteFloats) {
    EXPECT_THAT(Base64Helper::DecodeFloatArray("AACAPwAAAEA="), ElementsAre(1, 2));
    EXPECT_THAT(Base64Helper::DecodeFloatArray(""), IsEmpty());
    EXPECT_THROW(Base64Helper::DecodeFloatArray("AACA"), std::invalid_argument);

    std::vector<float> coords = {1, NAN, 2, INFINITY};
    EXPECT_FALSE(Base64Helper::SanitizeCoords(coords));
    EXPECT_THAT(coords, ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre("Coords are not clean"));
}

TEST_F(FrameworkTest, ARunnerTakesItsRoutinesInTurnAndGoesUnlessKept) {
    for (const bool kept : {false, true}) {
        std::string trace;
        FrameTaskRunner::CreateNew("runner", kept, ThreeRoutines(trace)).OnCompleteTasks.Add([&] { trace += '!'; });
        // The first routine starts inside CreateNew, before any frame has run.
        EXPECT_EQ(trace, "a");
        RunFrames(3);
        EXPECT_EQ(trace, "a.b.c.!");
        EXPECT_EQ(bool(FrameTaskRunner::Find("runner")), kept);
    }
}

TEST_F(FrameworkTest, AStoppedRunnerStartsNothingMore) {
    std::string trace;
    FrameTaskRunner& runner = FrameTaskRunner::CreateNew("runner", false, ThreeRoutines(trace));
    RunFrames();
    runner.StopAll();
    RunFrames(3);
    // The frame that ended a also began b, whose dot is missing because stopping drops the waiting
    // routine as well.
    EXPECT_EQ(trace, "a.b");
}

}  // namespace plinth
