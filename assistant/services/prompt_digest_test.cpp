#include "assistant/services/prompt_digest.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PromptDigestTest, TheFirstEightBytesOfTheSha256InLowercaseHex) {
    EXPECT_EQ(promptDigest("abc"), "ba7816bf8f01cfea");
    // SHA-256 of no bytes: e3b0c44298fc1c14...
    EXPECT_EQ(promptDigest(""), "e3b0c44298fc1c14");
    // The text's UTF-8 bytes, as they are.
    EXPECT_EQ(promptDigest("é").size(), 16u);
    EXPECT_NE(promptDigest("é"), promptDigest("e\xCC\x81"));
}

}  // namespace
}  // namespace korvane
