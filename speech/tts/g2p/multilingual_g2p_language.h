#pragma once

// MultilingualG2PLanguage: the nine languages of the byte-level G2P model, each with the code the
// model's prompt names it by ("fra") and the two-letter prefixes of the Kokoro voices that speak
// it ("ff", "fm"). Plain values.

#include <array>
#include <optional>
#include <string_view>

namespace korvane::speech {

enum class MultilingualG2PLanguage {
    americanEnglish,
    britishEnglish,
    spanish,
    french,
    hindi,
    italian,
    japanese,
    brazilianPortuguese,
    mandarinChinese,
};

inline constexpr std::array<MultilingualG2PLanguage, 9> allMultilingualG2PLanguages{
    MultilingualG2PLanguage::americanEnglish, MultilingualG2PLanguage::britishEnglish,
    MultilingualG2PLanguage::spanish,         MultilingualG2PLanguage::french,
    MultilingualG2PLanguage::hindi,           MultilingualG2PLanguage::italian,
    MultilingualG2PLanguage::japanese,        MultilingualG2PLanguage::brazilianPortuguese,
    MultilingualG2PLanguage::mandarinChinese};

// "eng-us", "eng-uk", "spa", "fra", "hin", "ita", "jpn", "por-bz", "cmn".
std::string_view rawValue(MultilingualG2PLanguage language);
// Exactly one of the nine codes.
std::optional<MultilingualG2PLanguage> multilingualG2PLanguage(std::string_view raw);
// The language a voice's first two characters name ("zf_001" is Mandarin); case-sensitive.
std::optional<MultilingualG2PLanguage> multilingualG2PLanguageForVoice(std::string_view voice);

}  // namespace korvane::speech
