/*
 * Packs a temporary folder, publishes the archive with its hash in a file beside it, and repacks
 * after edits to see which of them change the hash.
 */
#include "tools/packer/Packer.h"

#include "engine/system/Files.h"

#include <gmock/gmock.h>

namespace plinth::tools {
namespace {

TEST(Packer, TheVersionFollowsTheContentAlone) {
    const TemporaryDirectory temporary;
    const auto folder = temporary.Path() / "content", published = temporary.Path() / "cdn/gis/1";
    WriteFileAtomically(folder / "tiles/a.json", "{}");
    // A folder without a manifest is refused.
    EXPECT_THROW(Pack(ReadFolder(folder)), ArchiveError);

    WriteFileAtomically(folder / "manifest.json", R"({"format":1,"objects":["tiles/a.json"]})");
    Pack(ReadFolder(folder)).Save(published);
    const std::string version = ReadFile(published.string() + ".hash").value();
    EXPECT_THAT(version, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(ReadArchive(ReadFile(published).value()).at("tiles/a.json"), "{}");

    // Hidden files don't count towards the version, while a single space in a packed file does.
    WriteFileAtomically(folder / ".git/config", "hidden");
    EXPECT_EQ(Pack(ReadFolder(folder)).hash, version);
    WriteFileAtomically(folder / "tiles/a.json", "{ }");
    EXPECT_NE(Pack(ReadFolder(folder)).hash, version);
}

}  // namespace
}  // namespace plinth::tools
