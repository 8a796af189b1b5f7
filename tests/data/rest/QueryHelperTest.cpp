/*
 * Pins down how query strings are escaped and which addresses count as valid.
 */
#include "data/rest/QueryHelper.h"

#include <gtest/gtest.h>

namespace plinth {
namespace {

TEST(QueryHelper, EscapesValuesAsAForm) {
    EXPECT_EQ(QueryHelper::EscapeURL("u", {}), "u");
    // A space becomes a plus and other escaped bytes lowercase hex, so 동 gives its three UTF-8
    // bytes; brackets and the tilde stay.
    EXPECT_EQ(QueryHelper::EscapeURL("u", {{"a", "1"}, {"b", "p q&r"}, {"c", ""}, {"d", "동(~)"}}),
              "u?a=1&b=p+q%26r&c=&d=%eb%8f%99(~)");
}

TEST(QueryHelper, AcceptsOnlyPlainWebAddresses) {
    for (const char* uri : {"https://a.example:8443/x-y/z.html?a=%20&b=1#top", "HTTP://127.0.0.1", "http://a_b.kr./"})
        EXPECT_TRUE(QueryHelper::IsValidUri(uri)) << uri;

    for (const char* uri : {"", "a.example", "ftp://a.example", "http://", "http://a.kr/x:y", "http://me@a.kr",
                            "http://a.kr/~x", "http://a.kr/동", "http://a.kr/a b", "http://-a.kr"})
        EXPECT_FALSE(QueryHelper::IsValidUri(uri)) << uri;
    // The refused character comes last, after a long host that a backtracking matcher could retry
    // many times.
    EXPECT_FALSE(QueryHelper::IsValidUri("http://" + std::string(60, 'a') + "/;"));
}

}  // namespace
}  // namespace plinth
