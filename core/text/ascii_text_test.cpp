#include "core/text/ascii_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(AsciiText, LowerCasesOnlyAsciiLetters) {
    EXPECT_EQ(asciiLowercased("Text/HTML; Charset=UTF-8"), "text/html; charset=utf-8");
    // Letters outside ASCII (and their UTF-8 bytes) are left as they are.
    EXPECT_EQ(asciiLowercased("ÉTÉ Straße"), "ÉtÉ straße");
    EXPECT_EQ(asciiLowercased(""), "");
}

TEST(AsciiText, TrimsAsciiWhiteSpaceOrTheGivenCharacters) {
    EXPECT_EQ(trimmedAscii(" \t main\r\n\v\f"), "main");
    EXPECT_EQ(trimmedAscii("\u00a0main\u00a0"), "\u00a0main\u00a0") << "no-break space stays";
    EXPECT_EQ(trimmedAscii(" \n "), "");
    EXPECT_EQ(trimmedAscii(" \"etag\" ", " \""), "etag");
    EXPECT_TRUE(isAsciiBlank(" \t\r\n"));
    EXPECT_TRUE(isAsciiBlank(""));
    EXPECT_FALSE(isAsciiBlank(" x "));
}

TEST(AsciiText, UrlSchemesMatchWhateverTheirCase) {
    EXPECT_TRUE(hasUrlScheme("HTTPS://hub.example/a", "https"));
    EXPECT_TRUE(hasUrlScheme("http://x", "http"));
    EXPECT_FALSE(hasUrlScheme("https://x", "http"));
    EXPECT_FALSE(hasUrlScheme("http:/x", "http"));
    EXPECT_FALSE(hasUrlScheme("ht", "http"));
}

}  // namespace
}  // namespace korvane
