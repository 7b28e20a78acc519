#include "core/loading/lazy_library.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

TEST(LazyLibraryTest, OpensOnlyWhenAskedAndFindsTheLibrarysOwnFunctions) {
    LazyLibrary maths("libm.so.6");
    EXPECT_FALSE(maths.isOpen()) << "nothing is opened before the first ask";
    ASSERT_TRUE(maths.open());
    EXPECT_TRUE(maths.isOpen());
    EXPECT_TRUE(maths.open()) << "a second ask answers the same";
    const auto cosine = reinterpret_cast<double (*)(double)>(maths.function("cos"));
    EXPECT_DOUBLE_EQ(cosine(0), 1.0);
}

TEST(LazyLibraryTest, AMissingLibraryAnswersFalseEveryTime) {
    LazyLibrary missing("libkorvane-no-such-library.so.1");
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.isOpen());
}

// The packages the program depends on install every stack it opens on first use.
TEST(LazyLibraryTest, EveryStackOpensOnThisSystem) {
    struct Stack {
        const char* name;
        bool (*open)();
    };
    const Stack stacks[] = {
        {.name = "FFmpeg", .open = ffmpegOpen},
        {.name = "giflib", .open = gifOpen},
        {.name = "libheif", .open = heifOpen},
        {.name = "Tesseract", .open = tesseractOpen},
        {.name = "GStreamer", .open = gstreamerOpen},
        {.name = "PocketSphinx", .open = pocketsphinxOpen},
        {.name = "OpenBLAS", .open = openblasOpen},
    };
    for (const Stack& stack : stacks) {
        SCOPED_TRACE(stack.name);
        EXPECT_TRUE(stack.open());
    }
}

}  // namespace
}  // namespace korvane::platform
