/*
 * Checks that the disk cache stays within its size limit by dropping what was used least recently,
 * and that an unusable folder raises no error.
 */
#include "data/bundles/BundleDiskCache.h"

#include "engine/system/Files.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

TEST(BundleDiskCache, ForgetsTheLeastRecentlyUsed) {
    const TemporaryDirectory folder;
    const BundleDiskCache cache(folder.Path(), 10);
    cache.Store({"../a", "1"}, "aaaa");
    cache.Store({"b", "1"}, "bbbb");
    EXPECT_EQ(cache.Load({"../a", "1"}), "aaaa");
    // Two entries take 8 of 10 bytes and a third would make 12. Reading "../a" has just renewed
    // it, so the old "b" goes.
    cache.Store({"b", "2"}, "cccc");

    EXPECT_EQ(cache.Load({"../a", "1"}), "aaaa");
    EXPECT_EQ(cache.Load({"b", "1"}), std::nullopt);
    EXPECT_EQ(cache.Load({"b", "2"}), "cccc");
}

TEST(BundleDiskCache, AFolderThatCannotBeWrittenOnlyMeansMisses) {
    const BundleDiskCache cache("/dev/null/bundles");
    cache.Store({"a", "1"}, "aaaa");
    EXPECT_EQ(cache.Load({"a", "1"}), std::nullopt);
}

}  // namespace
}  // namespace plinth
