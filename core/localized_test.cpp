#include "core/localized.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

std::string bracketed(const char* context, const char* sourceText) {
    return std::string("[") + context + "] " + sourceText;
}

TEST(LocalizedTest, TextsComeBackAsWrittenUntilALookupIsInstalled) {
    EXPECT_EQ(localized("AboutPillar", "Voice"), "Voice");

    const Localizer previous = installLocalizer(bracketed);
    EXPECT_EQ(localized("AboutPillar", "Voice"), "[AboutPillar] Voice");

    EXPECT_EQ(installLocalizer(previous), bracketed);
    EXPECT_EQ(localized("AboutPillar", "Voice"), "Voice");
}

// A catalogue entry that would break the format of its text is passed over for the English text.
TEST(LocalizedTest, TranslationsWithOtherPlaceholdersAreNotUsed) {
    struct Case {
        const char* source;
        const char* translation;
        const char* expected;
    };
    static const Case cases[] = {
        {"Korvane {} is ready to install.", "Korvane {} ist bereit.", "Korvane {} ist bereit."},
        {"Korvane {} is ready to install.", "Korvane ist bereit.",
         "Korvane {} is ready to install."},
        {"Korvane {} is ready to install.", "Korvane {0} {1} ist bereit.",
         "Korvane {} is ready to install."},
        {"{} of {}", "{} von {}", "{} von {}"},
        {"Checked {}", "Gepr\u00fcft {", "Checked {}"},
        {"Done", "Fertig {}", "Done"},
        {"Done", "{{Fertig}}", "{{Fertig}}"},
        // A text in ICU's message syntax keeps its named values and a form for every other count;
        // how many forms it holds is the language's own.
        {"{count, plural, one {# word} other {# words}}",
         "{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}",
         "{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}"},
        {"{count, plural, one {# word} other {# words}}", "{count, plural, other {#語}}",
         "{count, plural, other {#語}}"},
        {"{count, plural, one {# word} other {# words}}", "{count, plural, one {# Wort}}",
         "{count, plural, one {# word} other {# words}}"},
        {"{count, plural, one {# word} other {# words}}",
         "{anzahl, plural, one {# Wort} other {# Wörter}}",
         "{count, plural, one {# word} other {# words}}"},
        {"{count, plural, one {# word} other {# words}}", "{count, plural, one {# Wort} other {#",
         "{count, plural, one {# word} other {# words}}"},
        {"{count, plural, one {# word} other {# words}}", "{count} Wörter",
         "{count, plural, one {# word} other {# words}}"},
        {"Exported {count, plural, one {# session} other {# sessions}} to {folder}.",
         "{count, plural, one {# Sitzung} other {# Sitzungen}} nach {folder} exportiert.",
         "{count, plural, one {# Sitzung} other {# Sitzungen}} nach {folder} exportiert."},
        {"Exported {count, plural, one {# session} other {# sessions}} to {folder}.",
         "{count, plural, one {# Sitzung} other {# Sitzungen}} exportiert.",
         "Exported {count, plural, one {# session} other {# sessions}} to {folder}."},
    };
    static const Case* current = nullptr;
    const Localizer previous = installLocalizer(
        [](const char*, const char*) { return std::string(current->translation); });
    for (const auto& testCase : cases) {
        current = &testCase;
        EXPECT_EQ(localized("Test", testCase.source), testCase.expected) << testCase.translation;
    }
    installLocalizer(previous);
}

}  // namespace
}  // namespace korvane
