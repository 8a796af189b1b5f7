/*
 * Runs one fuzz target per test parameter over its own seeds and then over the stored findings, in
 * a single process, so state that one input leaves in the target is there for the next.
 */
#include "engine/system/Files.h"
#include "tests/fuzz/FuzzTarget.h"

namespace plinth::fuzz {
namespace {

using Fuzzing = testing::TestWithParam<const char*>;

// What fails this test is a crash, a sanitizer's report or a hang.
TEST_P(Fuzzing, SurvivesItsSeedsAndPastFindings) {
    const std::unique_ptr<FuzzTarget> target = MakeTarget(GetParam());
    for (const std::string& seed : target->Seeds())
        target->Run(seed);

    for (const auto& file : std::filesystem::directory_iterator(PLINTH_FUZZ_FINDINGS)) {
        // The file's name picks its target: a finding must start with the parameter, as
        // "replies-1" does for "replies".
        if (file.path().filename().string().starts_with(GetParam())) {
            // std::endl flushes, so the name is already out if the next line crashes.
            std::cout << "Replaying " << file.path().filename() << std::endl;
            target->Run(ReadFile(file).value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing,
                         testing::Values("replies", "bundles", "host-frames", "page-messages", "string-table",
                                         "rich-text", "bundle-scenes", "pre-consulting", "launch-options",
                                         "modelhouse-pages"));

}  // namespace
}  // namespace plinth::fuzz
