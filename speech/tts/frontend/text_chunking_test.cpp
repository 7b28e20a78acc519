#include "speech/tts/frontend/text_chunking.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using Chunks = std::vector<std::string>;

TEST(TextChunkingTest, CutsAtTheLastBreakWithinReach) {
    const struct {
        const char* text;
        int limit;
        Chunks chunks;
    } cases[] = {
        {"  short enough \n", 20, {"short enough"}},
        {" \t\n ", 3, {}},
        {"", 5, {}},
        {"Hello, world. How are you?", 10, {"Hello,", "world.", "How are", "you?"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        // A break at the very start of a window is no break point.
        {",abcdef", 4, {",abc", "def"}},
        {"   lead  and   gaps   ", 5, {"lead", "and", "gaps"}},
        {"wait\u2026 then\u2014go", 6, {"wait\u2026", "then\u2014", "go"}},
        // Characters, not bytes: each e with its accent counts once.
        {"e\u0301e\u0301e\u0301e\u0301", 2, {"e\u0301e\u0301", "e\u0301e\u0301"}},
        {"ab", 0, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(chunkTextForSynthesis(c.text, c.limit), c.chunks);
    }
}

}  // namespace
}  // namespace korvane::speech
