#include "tests/scenarios/endurance/ModelhouseEndurance.h"

namespace plinth::danji {
namespace {

using namespace testing;

/// An exhibit whose requests fail one at a time, each in the three ways.
class FailedExhibitRequest : public ModelhouseEndurance, public WithParamInterface<Exhibit> {
protected:
    // What fails is a transfer, whose pictures show on screens that are drawn only for a screenshot; the cameras'
    // own pictures, drawn into their textures in every frame, were most of each visit's time.
    FailedExhibitRequest() { drawsTextures = false; }

    /// Opens the exhibit from the tour and goes through it. A step that does not come ends the visit, unless it must.
    void Visit(bool mustComplete) {
        const Exhibit& exhibit = GetParam();
        // What is tried again for a minute must come; what is not coming is given up sooner.
        Drive().patienceSeconds = mustComplete ? 300 : 30;
        try {
            if (exhibit.beacon)
                UseBeacon(exhibit.beacon);
            for (const auto& step : exhibit.steps)
                step(Drive());
        } catch (const host::DriverError& error) {
            if (mustComplete)
                throw;
            std::cout << "The visit went no further than: " << error.what() << "\n";
        }
        Drive().patienceSeconds = 300;
    }

    /// The exhibit's own, in the order in which they first came: not the analytics, the error reports or the intro's
    /// film, which goes on streaming.
    std::vector<std::string> RequestsOfAVisit() {
        OpenWithoutCache();
        StartWalking();
        service.ForgetRequests();
        Visit(true);
        std::vector<std::string> paths;
        for (const sample::Request& request : service.Requests())
            if (!IsTheLaunchs(request.path) && std::ranges::find(paths, request.path) == paths.end())
                paths.push_back(request.path);
        ExpectAWayOut();
        return paths;
    }

    static bool IsTheLaunchs(std::string_view path) {
        return path == "/" || path.starts_with("/v1/apps/") || path.ends_with("/envelope/") ||
               path.ends_with("/danji_error") || path.ends_with("/modelhouseIntro.mp4");
    }

    void VisitWithout(const std::string& path, Failure failure) {
        SCOPED_TRACE(fmt::format("{} failing by {}", path, NameOf(failure)));
        OpenWithoutCache();
        StartWalking();
        service.Inject(path, FaultOf(failure));
        Visit(false);
        EXPECT_NO_THROW(ExpectAWayOut());
        service.Heal();
        EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("MissingReference"))));

        // Nothing that went wrong may have been kept for the next visit; the short form looks after garbage only.
        if (!IsSoak() && failure != Failure::Garbage)
            return;
        DestroyModule();
        Open();
        StartWalking();
        EXPECT_NO_THROW(Visit(true));
        EXPECT_NO_THROW(ExpectAWayOut());
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
};

TEST_P(FailedExhibitRequest, EndsInTheTourAScreenWithoutItsPictureOrAWayOutAndIsForgottenOnceHealed) {
    constexpr Failure Failures[] = {Failure::ServerError, Failure::CutConnection, Failure::Garbage};
    const std::vector<std::string> paths = RequestsOfAVisit();
    ASSERT_THAT(paths, Not(IsEmpty()));
    std::cout << GetParam().name << " asks for " << PrintToString(paths) << "\n";
    // The short form fails the first request only.
    for (std::size_t turn = 0; turn < (IsSoak() ? paths.size() : 1) * std::size(Failures); turn++) {
        const std::string& path = paths[turn / std::size(Failures)];
        EXPECT_NO_THROW(VisitWithout(path, Failures[turn % std::size(Failures)]));
        service.Heal();
        TakeErrors();
        ASSERT_FALSE(HasFatalFailure());
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, FailedExhibitRequest, ValuesIn(Exhibits()),
                         [](const TestParamInfo<Exhibit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plinth::danji
