#include "app/root/program_emoji_catalogue.h"

#include <gtest/gtest.h>

#include "core/testing/icu_defaults.h"
#include "tools/emoji/emoji_catalog.h"
#include "ui/testing/scoped_qt_locale.h"

namespace korvane::app {
namespace {

// The picker names and searches emoji in the interface language, whatever language the desktop
// speaks: it had taken the desktop's alone, and read English beside a German interface.
TEST(ProgramEmojiCatalogueTest, NamesEmojiInTheInterfaceLanguageBeforeTheDesktops) {
    const korvane::testing::ScopedQtLocale desktop("en_US");
    {
        const korvane::testing::ScopedIcuDefaults interface("de_DE", "UTC");
        const auto catalogue = loadProgramEmojiCatalogue();
        ASSERT_NE(catalogue, nullptr);
        EXPECT_EQ(catalogue->name("\U0001F44D"), "Daumen hoch");
    }
    const korvane::testing::ScopedIcuDefaults interface("en_US", "UTC");
    const auto catalogue = loadProgramEmojiCatalogue();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->name("\U0001F44D"), "thumbs up");
}

}  // namespace
}  // namespace korvane::app
