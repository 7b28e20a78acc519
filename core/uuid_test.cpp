#include "core/uuid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace korvane {
namespace {

TEST(UuidTest, ParsesCanonicalTextInEitherCaseAndWritesUpperCase) {
    const std::string upper = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    for (const std::string& text : {upper, std::string("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"),
                                    std::string("e621E1f8-C36c-495a-93FC-0c247a3e6E5F")}) {
        SCOPED_TRACE(text);
        const auto uuid = Uuid::parse(text);
        ASSERT_TRUE(uuid.has_value());
        EXPECT_EQ(uuid->toString(), upper);
        EXPECT_EQ(uuid->bytes()[0], 0xE6);
        EXPECT_EQ(uuid->bytes()[15], 0x5F);
    }
}

TEST(UuidTest, RejectsAnythingButTheCanonicalLayout) {
    const char* const cases[] = {
        "",
        "garbage",
        "E621E1F8-C36C-495A-93FC-0C247A3E6E5",     // one digit short
        "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0",   // one digit long
        "E621E1F8C36C495A93FC0C247A3E6E5F",        // no hyphens
        "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}",  // braces
        " E621E1F8-C36C-495A-93FC-0C247A3E6E5F",   // leading blank
        "E621E1F8-C36C-495A-93FC-0C247A3E6E5 ",    // trailing blank in place of a digit
        "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",    // not a hex digit
        "E621E1F-8C36C-495A-93FC-0C247A3E6E5F",    // hyphen misplaced
        "E621E1F8+C36C-495A-93FC-0C247A3E6E5F",    // wrong separator
    };
    for (const char* text : cases) {
        EXPECT_FALSE(Uuid::parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(UuidTest, RandomValuesAreVersion4AndRoundTripThroughText) {
    std::unordered_set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid uuid = Uuid::random();
        EXPECT_EQ(uuid.bytes()[6] >> 4, 4) << uuid.toString();       // version
        EXPECT_EQ(uuid.bytes()[8] & 0xC0, 0x80) << uuid.toString();  // RFC 4122 variant
        EXPECT_EQ(Uuid::parse(uuid.toString()), uuid);
        EXPECT_TRUE(seen.insert(uuid).second) << "repeated " << uuid.toString();
    }
}

TEST(UuidTest, OrdersByBytesAndHashesEqualValuesAlike) {
    const auto low = *Uuid::parse("00000000-0000-0000-0000-0000000000FF");
    const auto high = *Uuid::parse("01000000-0000-0000-0000-000000000000");
    EXPECT_LT(low, high);
    EXPECT_NE(low, high);
    EXPECT_TRUE(Uuid().isNil());
    EXPECT_FALSE(low.isNil());
    EXPECT_EQ(std::hash<Uuid>{}(low),
              std::hash<Uuid>{}(*Uuid::parse("00000000-0000-0000-0000-0000000000ff")));
}

}  // namespace
}  // namespace korvane
