#pragma once

// localized(): the one call through which the program's own C++ code looks up a user-facing text
// in the interface language. Services stay free of Qt: the program installs the lookup once at
// start (ui::installQtLocalizer(), over Qt's translators and the catalogue of the chosen
// language); until then, and in tests that install none, every text comes back as written.
//
//   localized("AboutPillar", "Dictate, translate and fix text in any app")
//
// Where the text is written, both arguments are string literals: the build collects them into the
// program's catalogue (lupdate reads `localized` as Qt's `translate`), the context first, then the
// English text. A context is the name of the type or file the text belongs to.
// Texts with values in them are localized whole, placeholders included, and formatted after:
// fmt::format(fmt::runtime(localized("AboutCard", "Korvane {} is ready to install.")), version).
// A translation whose {} placeholders differ from the English text's is not used (the English
// text is), so a faulty catalogue can never make such a format fail. A text with a count is
// written in ICU's message syntax, one text holding every form the count takes, and formatted by
// core/format/plural_text.h:
//   pluralText(localized("DictationHistory", "{count, plural, one {# word} other {# words}}"), n)
// Its translation is used only when ICU can read it and it names the same values, used alike.
// Safe from any thread once installed.

#include <string>

namespace korvane {

// Returns the text of `sourceText` in the interface language, in UTF-8.
using Localizer = std::string (*)(const char* context, const char* sourceText);

std::string localized(const char* context, const char* sourceText);

// Marks a text kept in a table for the catalogue without looking it up: the table keeps the
// English text, and the code that shows an entry passes it to localized() with the same context.
//   constexpr const char* kTitles[] = {localizable("IslandTool", "Timer"), ...};
//   localized("IslandTool", kTitles[i]);
constexpr const char* localizable(const char* /*context*/, const char* sourceText) {
    return sourceText;
}

// Makes `localizer` the lookup of this process; null restores the identity. Install on the main
// thread before other threads ask for texts. Returns the previous lookup (for tests).
Localizer installLocalizer(Localizer localizer);

}  // namespace korvane
