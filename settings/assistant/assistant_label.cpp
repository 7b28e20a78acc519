#include "settings/assistant/assistant_label.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "core/localized.h"
#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

bool isLineBreak(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControlOrFormat(UChar32 c) {
    const auto type = u_charType(c);
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

bool isLetterNumberOrSymbol(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE ||
           (U_GET_GC_MASK(c) & U_GC_S_MASK) != 0;
}

// A grapheme iterator per thread: creating one loads rules, cloning the first is cheap. None when
// ICU has no break rules; then every scalar counts as a character.
icu::BreakIterator* characterBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(made);
    }();
    return breaks.get();
}

// Calls `each(start, end)` for every user-perceived character of `text` until it returns false.
template <typename Each>
void forEachCharacter(const icu::UnicodeString& text, Each each) {
    icu::BreakIterator* breaks = characterBreaks();
    if (!breaks) {
        for (int32_t i = 0; i < text.length();) {
            const int32_t next = text.moveIndex32(i, 1);
            if (!each(i, next))
                return;
            i = next;
        }
        return;
    }
    breaks->setText(text);
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        if (!each(start, end))
            return;
    }
}

}  // namespace

std::string normalizedAssistantLabel(std::string_view text) {
    const auto decoded = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));

    // Control, format and line-break scalars go without leaving a gap.
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1)) {
        const UChar32 c = decoded.char32At(i);
        if (!isLineBreak(c) && !isControlOrFormat(c))
            kept.append(c);
    }

    // Words at white-space characters, joined by one space; each character judged by its first
    // scalar, so a space carrying a combining mark is still a space.
    icu::UnicodeString joined;
    bool pendingSpace = false;
    bool meaningful = false;
    forEachCharacter(kept, [&](int32_t start, int32_t end) {
        const UChar32 first = kept.char32At(start);
        if (u_isUWhiteSpace(first)) {
            pendingSpace = !joined.isEmpty();
            return true;
        }
        if (pendingSpace)
            joined.append(static_cast<UChar>(u' '));
        pendingSpace = false;
        joined.append(kept, start, end - start);
        meaningful = meaningful || isLetterNumberOrSymbol(first);
        return true;
    });
    if (!meaningful)
        return {};

    // The first characters of the joined text, counted afresh over it.
    int32_t cut = joined.length();
    int32_t counted = 0;
    forEachCharacter(joined, [&](int32_t, int32_t end) {
        if (++counted < kLongestAssistantLabel)
            return true;
        cut = end;
        return false;
    });
    std::string utf8;
    joined.tempSubString(0, cut).toUTF8String(utf8);
    return utf8;
}

std::string assistantLabelFieldText(std::string_view text) {
    return prefixOfCharacters(text, kLongestAssistantLabel);
}

std::vector<std::string> normalizedAssistantLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> result;
    std::vector<std::string> keys;
    for (const auto& label : labels) {
        if (result.size() == kAssistantLabelCap)
            break;
        std::string normalized = normalizedAssistantLabel(label);
        std::string key = assistantLabelKey(normalized);
        if (normalized.empty() || key.empty() ||
            std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(std::move(key));
        result.push_back(std::move(normalized));
    }
    return result;
}

std::string assistantLabelKey(std::string_view text) {
    std::string label = normalizedAssistantLabel(text);
    // Normalizing the label once more, as a key of the stored label would, changes only a space
    // the cut left at its end: a text and its label share their key.
    if (!label.empty() && label.back() == ' ')
        label.pop_back();
    if (label.empty())
        return {};
    return foldCase(normalizeText(label, NormalizationForm::Nfc));
}

bool sameAssistantLabel(std::string_view a, std::string_view b) {
    const std::string key = assistantLabelKey(a);
    return !key.empty() && key == assistantLabelKey(b);
}

bool hasAssistantLabelKey(const std::vector<std::string>& labels, std::string_view key) {
    return !key.empty() && std::any_of(labels.begin(), labels.end(), [&](const std::string& label) {
        return assistantLabelKey(label) == key;
    });
}

std::optional<std::vector<std::string>> toggledAssistantLabels(
    const std::vector<std::string>& labels, std::string_view label) {
    std::string normalized = normalizedAssistantLabel(label);
    const std::string key = assistantLabelKey(normalized);
    if (key.empty())
        return std::nullopt;
    std::vector<std::string> changed;
    bool removed = false;
    for (const std::string& entry : labels) {
        if (assistantLabelKey(entry) == key)
            removed = true;
        else
            changed.push_back(entry);
    }
    if (!removed) {
        if (labels.size() >= kAssistantLabelCap)
            return std::nullopt;
        changed.push_back(std::move(normalized));
    }
    return normalizedAssistantLabels(changed);
}

std::uint64_t fnv1aHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string unusableAssistantLabelNote() {
    return localized("AssistantLabel", "A label needs at least one letter, number or symbol.");
}

}  // namespace korvane
