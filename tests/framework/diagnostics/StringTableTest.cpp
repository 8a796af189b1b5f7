/*
 * Checks how text tables are read from CSV lines and when a fetched one is taken over. The first
 * two tests build a StringTable and ask it by key. The last feeds FetchData from a Reply coroutine
 * in place of the network, then asks through the global GetStringByKey, which shows the table in
 * use.
 */
#include "framework/diagnostics/StringTableManager.h"
#include "framework/util/Text.h"
#include "tests/framework/FrameworkTest.h"

namespace plinth {

namespace {

using StringTableTest = FrameworkTest;

Task<std::vector<std::string>> Reply(std::optional<std::string> csv) {
    co_return SplitLines(csv.value());
}

}  // namespace

TEST_F(StringTableTest, ReadsQuotedFieldsAndSkipsOtherLines) {
    const StringTable table(SplitLines(R"("group","key","weight","text"
"","$str_a","x","one, two\nthree","ignored"
"","$string_b","0","no entry"
"","$str_c","0"
"zero","$str_d","0","never drawn")"));

    // The raw string holds a backslash and an n, which reading turns into a real line break.
    EXPECT_EQ(table.GetStringByKey("$str_a"), "one, two\nthree");
    // A key without a usable entry comes back as itself.
    for (const char* key : {"key", "$string_b", "$str_c", "zero"})
        EXPECT_EQ(table.GetStringByKey(key), key);
}

TEST_F(StringTableTest, GroupsDrawByWeight) {
    const std::vector<std::string> lines = {R"("tip","$str_1","3","often")", R"("tip","$str_2","1","seldom")"};
    int often = 0;
    // Weights 3 and 1 give 1000 * 3 / 4 = 750 hits. The standard deviation is about 14, so a
    // margin of 50 seldom fails by chance.
    for (int i = 0; i < 1000; ++i)
        often += StringTable(lines).GetStringByKey("tip") == "often";
    EXPECT_NEAR(often, 750, 50);
}

TEST_F(StringTableTest, TheServersTableIsUsedOnlyWhenSound) {
    const std::string line = "\"\",\"$str_a\",\"0\",\"remote\"\n";
    // A good row, the same key twice, a page that is no table, and no reply at all, where value()
    // throws inside the coroutine.
    const std::optional<std::string> replies[] = {line, line + line, "<html>", std::nullopt};
    for (const auto& reply : replies) {
        StringTableManager manager([&] { return Reply(reply); });
        manager.Initialize();
        EXPECT_TRUE(Await(manager.FetchData({})));
        EXPECT_EQ(GetStringByKey("$str_a"), reply == line ? "remote" : "$str_a");
        EXPECT_FALSE(Service<StringTable>().Empty());
    }
}

}  // namespace plinth
