#pragma once

// Unicode normalisation and case folding of UTF-8 text. Bytes that are not valid UTF-8 come out as
// U+FFFD. Pure functions, safe from any thread.

#include <string>
#include <string_view>

namespace korvane {

enum class NormalizationForm {
    Nfc,   // canonical composition: "e" + U+0301 becomes "é"
    Nfd,   // canonical decomposition: "é" becomes "e" + U+0301
    Nfkc,  // compatibility composition: also "ﬁ" to "fi", full-width "Ａ" to "A"
    Nfkd,  // compatibility decomposition
};

std::string normalizeText(std::string_view text, NormalizationForm form);

// Full Unicode case folding, the same in every locale: "Straße" and "STRASSE" both fold to
// "strasse", and "İ" folds to "i" + U+0307 (not the Turkish dotless rule). For caseless
// comparison of text, not for display.
std::string foldCase(std::string_view text);

}  // namespace korvane
