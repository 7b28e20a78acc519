#include "speech/tts/g2p/multilingual_g2p_language.h"

namespace korvane::speech {

namespace {

struct LanguageRow {
    MultilingualG2PLanguage language;
    std::string_view code;
    char voicePrefix;
};

constexpr std::array<LanguageRow, 9> kLanguageRows{{
    {MultilingualG2PLanguage::americanEnglish, "eng-us", 'a'},
    {MultilingualG2PLanguage::britishEnglish, "eng-uk", 'b'},
    {MultilingualG2PLanguage::spanish, "spa", 'e'},
    {MultilingualG2PLanguage::french, "fra", 'f'},
    {MultilingualG2PLanguage::hindi, "hin", 'h'},
    {MultilingualG2PLanguage::italian, "ita", 'i'},
    {MultilingualG2PLanguage::japanese, "jpn", 'j'},
    {MultilingualG2PLanguage::brazilianPortuguese, "por-bz", 'p'},
    {MultilingualG2PLanguage::mandarinChinese, "cmn", 'z'},
}};

}  // namespace

std::string_view rawValue(MultilingualG2PLanguage language) {
    return kLanguageRows[static_cast<std::size_t>(language)].code;
}

std::optional<MultilingualG2PLanguage> multilingualG2PLanguage(std::string_view raw) {
    for (const auto& row : kLanguageRows) {
        if (row.code == raw)
            return row.language;
    }
    return std::nullopt;
}

std::optional<MultilingualG2PLanguage> multilingualG2PLanguageForVoice(std::string_view voice) {
    // Voices are "<language letter><f or m>..."; the two letters are ASCII.
    if (voice.size() < 2 || (voice[1] != 'f' && voice[1] != 'm'))
        return std::nullopt;
    for (const auto& row : kLanguageRows) {
        if (row.voicePrefix == voice[0])
            return row.language;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
