#include "platform/linux/display/internal/edid_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::platform {
namespace {

// A base block with the header, the name descriptor `name` (when given) in the second slot, and
// a checksum that makes it valid.
std::vector<unsigned char> edidBlock(const std::string& name, unsigned char serial = 1) {
    std::vector<unsigned char> block(128, 0);
    const unsigned char header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(header), std::end(header), block.begin());
    block[12] = serial;
    if (!name.empty()) {
        block[72 + 3] = 0xFC;
        for (std::size_t i = 0; i < 13; ++i) {
            block[72 + 5 + i] = i < name.size() ? name[i] : (i == name.size() ? 0x0A : 0x20);
        }
    }
    unsigned sum = 0;
    for (std::size_t i = 0; i < 127; ++i)
        sum += block[i];
    block[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
    return block;
}

TEST(EdidDescriptionTest, ReadsTheNameAndAStableIdentity) {
    const auto dell = describeEdid(edidBlock("DELL U2720Q"));
    ASSERT_TRUE(dell);
    EXPECT_EQ(dell->name, "DELL U2720Q");
    EXPECT_EQ(dell->stableId.rfind("edid-", 0), 0u);
    EXPECT_EQ(dell->stableId.size(), 21u);
    EXPECT_EQ(describeEdid(edidBlock("DELL U2720Q"))->stableId, dell->stableId);
    // Another serial is another monitor of the same model.
    EXPECT_NE(describeEdid(edidBlock("DELL U2720Q", 2))->stableId, dell->stableId);
    EXPECT_EQ(describeEdid(edidBlock(""))->name, std::nullopt);
    // Extension blocks after the base block do not change who it is.
    auto extended = edidBlock("DELL U2720Q");
    extended.resize(256, 0x55);
    EXPECT_EQ(describeEdid(extended), dell);
}

TEST(EdidDescriptionTest, ShortOrCorruptBlocksDescribeNothing) {
    auto shortBlock = edidBlock("DELL");
    shortBlock.resize(100);
    auto badChecksum = edidBlock("DELL");
    badChecksum[20] ^= 0x01;
    auto badHeader = edidBlock("DELL");
    badHeader[1] = 0x00;
    for (const auto& block : {shortBlock, badChecksum, badHeader, std::vector<unsigned char>{}}) {
        EXPECT_EQ(describeEdid(block), std::nullopt);
    }
    // A name with control characters is no name.
    auto garbled = edidBlock("AB");
    garbled[72 + 5] = 0x07;
    unsigned sum = 0;
    for (std::size_t i = 0; i < 127; ++i)
        sum += garbled[i];
    garbled[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
    ASSERT_TRUE(describeEdid(garbled));
    EXPECT_EQ(describeEdid(garbled)->name, std::nullopt);
}

}  // namespace
}  // namespace korvane::platform
