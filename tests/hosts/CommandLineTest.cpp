/*
 * Checks how the desktop host's arguments and the driver's scripts are read, and that a bad one is
 * refused with std::invalid_argument whose message quotes it, before any module exists.
 */
#include "hosts/desktop/Options.h"
#include "hosts/driver/Script.h"

namespace plinth::host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts the program's name and a state folder in front, so a test lists only the arguments it is
// about.
Options Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"plinth", "--state-dir", "state"});
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(CommandLine, LaterOptionsReplaceEarlierOnesAndValuesStayWhole) {
    const Options options =
        Parse({"--set", "danji_id=1001", "--size", "1080x2340", "--set", "danji_id=1002", "--set",
               R"(pinpoint={"a":"b=c,d"})", "--extra", "snapshot_mode=true", "--os", "Android OS 10 / API-29"});
    EXPECT_EQ(options.size, IVec2(1080, 2340));
    EXPECT_EQ(options.plan.options.at("danji_id"), "1002");
    // Only the first equals sign parts name from value; the later one and the comma belong to the
    // value.
    EXPECT_EQ(options.plan.options.at("pinpoint"), R"({"a":"b=c,d"})");
    // No argument names the mode here, so the parser supplies it.
    EXPECT_EQ(options.plan.options.at("mode"), "Danji");
    EXPECT_EQ(options.plan.extras.at("snapshot_mode"), "true");
    EXPECT_EQ(options.plan.operatingSystem, "Android OS 10 / API-29");
}

TEST(CommandLine, ABadArgumentIsNamed) {
    // The first string of each case is the option that the message must contain.
    const std::vector<const char*> cases[] = {
        {"--size", "540"},     {"--size", "0x9"},     {"--set", "mode"},
        {"--memory-mb", "-1"}, {"--config", "/none"}, {"--what"},
    };
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Parse(arguments); }, ThrowsMessage<std::invalid_argument>(HasSubstr(arguments[0])));
}

TEST(Script, ABadLineIsNamedBeforeAnythingRuns) {
    for (const std::string line :
         {"jump", "frames", "frames -1", "seconds nan", "tap 1 2 3", "send unity", "texts now"})
        EXPECT_THAT([&] { Script("# A comment\n\ntap-text two words\n" + line); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("line 4 (" + line + ")")));
}

}  // namespace
}  // namespace plinth::host
