#include "dictation/polish/polish_guard.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "core/text/text_characters.h"

namespace korvane {
namespace {

using PolishGuard::Script;

struct ScriptRange {
    Script script;
    char32_t first;
    char32_t last;
};

// Checked in this order; an alphabetic scalar in none of them is `other`.
constexpr ScriptRange kScriptRanges[] = {
    {Script::latin, 0x41, 0x5A},        {Script::latin, 0x61, 0x7A},
    {Script::latin, 0xAA, 0xAA},        {Script::latin, 0xBA, 0xBA},
    {Script::latin, 0xC0, 0x2AF},       {Script::latin, 0x1E00, 0x1EFF},
    {Script::latin, 0x2C60, 0x2C7F},    {Script::latin, 0xA720, 0xA7FF},
    {Script::greek, 0x370, 0x3FF},      {Script::greek, 0x1F00, 0x1FFF},
    {Script::cyrillic, 0x400, 0x52F},   {Script::cyrillic, 0x2DE0, 0x2DFF},
    {Script::cyrillic, 0xA640, 0xA69F}, {Script::hebrew, 0x590, 0x5FF},
    {Script::hebrew, 0xFB1D, 0xFB4F},   {Script::arabic, 0x600, 0x6FF},
    {Script::arabic, 0x750, 0x77F},     {Script::arabic, 0x8A0, 0x8FF},
    {Script::arabic, 0xFB50, 0xFDFF},   {Script::arabic, 0xFE70, 0xFEFF},
    {Script::devanagari, 0x900, 0x97F}, {Script::devanagari, 0xA8E0, 0xA8FF},
    {Script::thai, 0xE00, 0xE7F},       {Script::hangul, 0x1100, 0x11FF},
    {Script::hangul, 0x3130, 0x318F},   {Script::hangul, 0xA960, 0xA97F},
    {Script::hangul, 0xAC00, 0xD7FF},   {Script::cjk, 0x2E80, 0x2FDF},
    {Script::cjk, 0x3005, 0x3005},      {Script::cjk, 0x3007, 0x3007},
    {Script::cjk, 0x3021, 0x3029},      {Script::cjk, 0x3040, 0x30FF},
    {Script::cjk, 0x31C0, 0x31FF},      {Script::cjk, 0x3400, 0x4DBF},
    {Script::cjk, 0x4E00, 0x9FFF},      {Script::cjk, 0xF900, 0xFAFF},
    {Script::cjk, 0x20000, 0x2FA1F},
};

bool scriptChanged(std::string_view input, std::string_view output) {
    const auto before = PolishGuard::scriptCounts(input);
    const auto script = PolishGuard::dominantScript(before);
    if (!script || before.wordsWithLetters < 3)
        return false;
    const auto after = PolishGuard::scriptCounts(output);
    if (PolishGuard::dominantScript(after) == script)
        return false;
    return 4 * after.count(*script) < before.count(*script);
}

}  // namespace

std::optional<Script> PolishGuard::script(char32_t scalar) {
    if (!u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_ALPHABETIC))
        return std::nullopt;
    for (const auto& range : kScriptRanges) {
        if (scalar >= range.first && scalar <= range.last)
            return range.script;
    }
    return Script::other;
}

PolishGuard::ScriptCounts PolishGuard::scriptCounts(std::string_view text) {
    ScriptCounts counts;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    bool wordHasLetter = false;
    for (int32_t index = 0; index < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, character);
        if (u_isUWhiteSpace(character)) {
            counts.wordsWithLetters += wordHasLetter ? 1 : 0;
            wordHasLetter = false;
            continue;
        }
        if (const auto found = script(static_cast<char32_t>(character))) {
            ++counts.letters[static_cast<std::size_t>(*found)];
            wordHasLetter = true;
        }
    }
    counts.wordsWithLetters += wordHasLetter ? 1 : 0;
    return counts;
}

std::optional<Script> PolishGuard::dominantScript(const ScriptCounts& counts) {
    std::optional<Script> best;
    for (std::size_t index = 0; index < kScriptCount; ++index) {
        const auto candidate = static_cast<Script>(index);
        const std::size_t letters = counts.count(candidate);
        if (letters == 0)
            continue;
        if (!best || letters > counts.count(*best) ||
            (letters == counts.count(*best) && rawValue(candidate) < rawValue(*best)))
            best = candidate;
    }
    return best;
}

std::string_view PolishGuard::rawValue(Script script) {
    constexpr std::string_view names[] = {"latin",      "cyrillic", "greek",  "hebrew", "arabic",
                                          "devanagari", "cjk",      "hangul", "thai",   "other"};
    return names[static_cast<std::size_t>(script)];
}

std::optional<PolishGuard::Rejection> PolishGuard::verdict(std::string_view input,
                                                           std::string_view output) {
    const std::size_t inputCount = characterCount(input);
    const std::size_t outputCount = characterCount(output);
    if (outputCount > inputCount * 3 / 2 + 20)
        return Rejection::tooLong;
    if (inputCount >= 40 && inputCount > 4 * outputCount)
        return Rejection::tooShort;
    if (scriptChanged(input, output))
        return Rejection::scriptChanged;
    return std::nullopt;
}

std::string_view rejectionReason(PolishGuard::Rejection rejection) {
    switch (rejection) {
        case PolishGuard::Rejection::tooLong:
            return "output far longer than the input";
        case PolishGuard::Rejection::tooShort:
            return "output far shorter than the input";
        case PolishGuard::Rejection::scriptChanged:
            return "output switched writing system";
    }
    return "rejected";
}

}  // namespace korvane
