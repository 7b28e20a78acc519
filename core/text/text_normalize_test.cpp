#include "core/text/text_normalize.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(TextNormalizeTest, ProducesEachNormalizationForm) {
    struct Case {
        const char* input;
        NormalizationForm form;
        const char* expected;
    };
    const Case cases[] = {
        {"cafe\u0301", NormalizationForm::Nfc, "caf\u00E9"},
        {"caf\u00E9", NormalizationForm::Nfd, "cafe\u0301"},
        {"caf\u00E9", NormalizationForm::Nfc, "caf\u00E9"},
        // Compatibility forms: ligature, full-width letters, superscript.
        {"\uFB01 \uFF21\uFF22\uFF23 x\u00B2", NormalizationForm::Nfkc, "fi ABC x2"},
        {"\uFB01 \uFF21\uFF22\uFF23 x\u00B2", NormalizationForm::Nfc,
         "\uFB01 \uFF21\uFF22\uFF23 x\u00B2"},
        {"\u1E9B\u0323", NormalizationForm::Nfkd, "s\u0323\u0307"},
        {"\u1E9B\u0323", NormalizationForm::Nfkc, "\u1E69"},
        // Canonical reordering of combining marks.
        {"a\u0301\u0323", NormalizationForm::Nfd, "a\u0323\u0301"},
        // Hangul syllables decompose into jamo and back.
        {"\uD55C", NormalizationForm::Nfd, "\u1112\u1161\u11AB"},
        {"\u1112\u1161\u11AB", NormalizationForm::Nfc, "\uD55C"},
        {"", NormalizationForm::Nfc, ""},
        // Bytes that are not UTF-8 become U+FFFD instead of ending the text.
        {"a\377b\303", NormalizationForm::Nfc, "a\uFFFDb\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeText(c.input, c.form), c.expected)
            << c.input << " form " << static_cast<int>(c.form);
    }
}

TEST(TextNormalizeTest, FoldsCaseFullyAndTheSameInEveryLocale) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"Straße", "strasse"},
        {"STRASSE", "strasse"},
        {"\u1E9E", "ss"},  // capital sharp s
        // Turkish dotted capital I keeps its dot as a combining mark; plain I is plain i.
        {"\u0130stanbul", "i\u0307stanbul"},
        {"ISTANBUL", "istanbul"},
        {"\u0131", "\u0131"},    // dotless i has no other case to fold to
        {"ΣΊΣΥΦΟΣ", "σίσυφοσ"},  // final sigma folds like any sigma
        {"\uFB03", "ffi"},
        {"Ǆ", "ǆ"},
        {"😀 ABC", "😀 abc"},
        {"x\xF0\x9F", "x\uFFFD"},  // a truncated emoji
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCase(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace korvane
