/*
 * Writes small archives in memory, damages them in chosen ways, and checks that reading either
 * restores the files exactly or gives a reason for refusing. The manifest test works on the
 * unpacked files directly.
 */
#include "engine/assets/Archive.h"

#include "engine/assets/BundleManifest.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Searches from the start after each replacement, so the new text must not contain the old one or
// the loop never ends. Callers use equal lengths, which keeps the offsets inside the zip valid.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
    for (std::size_t at; (at = bytes.find(from)) != std::string::npos;)
        bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(Archive, ReadsBackWhatWasWritten) {
    const ArchiveFiles files = {{"a.json", std::string(5000, 'x')}, {"empty", ""}, {"그림/b.png", {"\0\1", 2}}};
    EXPECT_EQ(ReadArchive(WriteArchive(files)), files);
}

TEST(Archive, RefusesWhatIsDamagedEscapesOrIsAbsurd) {
    const std::string zip = WriteArchive({{"up/a.png", "pixels"}});
    // The compressed and uncompressed sizes as they lie in the zip, little-endian, both 6 for
    // "pixels". The second string claims almost 2 GB unpacked. The explicit length of 8 keeps the
    // zero bytes.
    const std::string sizes("\6\0\0\0\6\0\0\0", 8), inflated("\6\0\0\0\0\0\0\x7f", 8);
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"<html>", "Not a zip"},
        {zip.substr(0, zip.size() / 2), "zip"},
        {Replaced(zip, "pixels", "pixelz"), "damaged"},
        {Replaced(zip, "up/", "../"), "not a path inside"},
        {Replaced(zip, "up/", "/x/"), "not a path inside"},
        {Replaced(zip, sizes, inflated), "512 MB"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT([bytes = bytes] { ReadArchive(bytes); }, ThrowsMessage<ArchiveError>(HasSubstr(reason)));
}

TEST(BundleManifest, MustBeOfThisFormatAndNameFilesThatExist) {
    const auto read = [](const char* json) { return BundleManifest::Read({{"manifest.json", json}, {"a.json", ""}}); };

    EXPECT_THAT(read(R"({"format":1,"objects":["a.json"]})").objects, testing::ElementsAre("a.json"));
    for (const char* json : {"", "[]", R"({"format":2})", R"({"format":1,"scenes":["b.json"]})"})
        EXPECT_THROW(read(json), ArchiveError) << json;
}

}  // namespace
}  // namespace plinth
