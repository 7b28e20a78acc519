#include "speech/language.h"

#include <algorithm>
#include <cstdint>

namespace korvane::speech {

namespace {

struct LanguageEntry {
    Language language;
    std::string_view code;
    Script script;
};

constexpr std::array<LanguageEntry, languageCount> kLanguages{{
    {Language::english, "en", Script::latin},       {Language::spanish, "es", Script::latin},
    {Language::french, "fr", Script::latin},        {Language::german, "de", Script::latin},
    {Language::italian, "it", Script::latin},       {Language::portuguese, "pt", Script::latin},
    {Language::romanian, "ro", Script::latin},      {Language::dutch, "nl", Script::latin},
    {Language::danish, "da", Script::latin},        {Language::swedish, "sv", Script::latin},
    {Language::finnish, "fi", Script::latin},       {Language::hungarian, "hu", Script::latin},
    {Language::estonian, "et", Script::latin},      {Language::latvian, "lv", Script::latin},
    {Language::lithuanian, "lt", Script::latin},    {Language::maltese, "mt", Script::latin},
    {Language::polish, "pl", Script::latin},        {Language::czech, "cs", Script::latin},
    {Language::slovak, "sk", Script::latin},        {Language::slovenian, "sl", Script::latin},
    {Language::croatian, "hr", Script::latin},      {Language::bosnian, "bs", Script::latin},
    {Language::russian, "ru", Script::cyrillic},    {Language::ukrainian, "uk", Script::cyrillic},
    {Language::belarusian, "be", Script::cyrillic}, {Language::bulgarian, "bg", Script::cyrillic},
    {Language::serbian, "sr", Script::cyrillic},    {Language::greek, "el", Script::greek},
}};

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kLatin[] = {{0x20, 0x7F},   {0xA0, 0xFF},   {0x100, 0x17F},
                            {0x180, 0x24F}, {0x300, 0x36F}, {0x1E00, 0x1EFF}};
constexpr Range kCyrillic[] = {{0x20, 0x40}, {0x5B, 0x60}, {0x7B, 0x7F}, {0x400, 0x4FF}};
constexpr Range kGreek[] = {
    {0x20, 0x40}, {0x5B, 0x60}, {0x7B, 0x7F}, {0x300, 0x3FF}, {0x1F00, 0x1FFF}};

// Decodes one UTF-8 scalar at `at`; none for a malformed sequence.
std::optional<char32_t> decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    at += length;
    return value;
}

template <std::size_t N>
bool outside(std::string_view text, const Range (&ranges)[N]) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto scalar = decode(text, at);
        if (!scalar)
            return true;
        const bool inside = std::any_of(std::begin(ranges), std::end(ranges), [&](Range r) {
            return *scalar >= r.first && *scalar <= r.last;
        });
        if (!inside)
            return true;
    }
    return false;
}

}  // namespace

const std::array<Language, languageCount>& allLanguages() {
    static const auto all = [] {
        std::array<Language, languageCount> list{};
        for (std::size_t i = 0; i < languageCount; ++i)
            list[i] = kLanguages[i].language;
        return list;
    }();
    return all;
}

std::string_view rawValue(Language language) {
    return kLanguages[static_cast<std::size_t>(language)].code;
}

std::optional<Language> languageFromRawValue(std::string_view code) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.code == code)
            return entry.language;
    }
    return std::nullopt;
}

Script script(Language language) {
    return kLanguages[static_cast<std::size_t>(language)].script;
}

bool hasCharacterOutsideLatin(std::string_view text) {
    return outside(text, kLatin);
}
bool hasCharacterOutsideCyrillic(std::string_view text) {
    return outside(text, kCyrillic);
}
bool hasCharacterOutsideGreek(std::string_view text) {
    return outside(text, kGreek);
}

bool hasCharacterOutside(Script script, std::string_view text) {
    switch (script) {
        case Script::latin:
            return hasCharacterOutsideLatin(text);
        case Script::cyrillic:
            return hasCharacterOutsideCyrillic(text);
        case Script::greek:
            return hasCharacterOutsideGreek(text);
    }
    return true;
}

}  // namespace korvane::speech
