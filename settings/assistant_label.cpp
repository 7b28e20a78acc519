#include "settings/assistant_label.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "core/text_normalize.h"
#include "core/unicode_text.h"

namespace korvane {
namespace {

constexpr std::size_t kMaxLabelCharacters = 32;
constexpr std::size_t kMaxLabels = 3;

bool isLineBreak(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControlOrFormat(UChar32 c) {
    const auto type = u_charType(c);
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

bool isLetterNumberOrSymbol(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_S_MASK)) != 0;
}

}  // namespace

std::string normalizedAssistantLabel(std::string_view label) {
    const auto text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(label.data(), static_cast<int32_t>(label.size())));
    icu::UnicodeString collapsed;
    bool pendingSpace = false;
    bool meaningful = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (isLineBreak(c) || isControlOrFormat(c))
            continue;
        if (isWhitespaceOrNewline(static_cast<char32_t>(c))) {
            pendingSpace = !collapsed.isEmpty();
            continue;
        }
        if (pendingSpace)
            collapsed.append(static_cast<UChar>(u' '));
        pendingSpace = false;
        collapsed.append(c);
        meaningful = meaningful || isLetterNumberOrSymbol(c);
    }
    if (!meaningful)
        return {};
    std::string utf8;
    collapsed.toUTF8String(utf8);
    return prefixOfCharacters(utf8, kMaxLabelCharacters);
}

std::vector<std::string> normalizedAssistantLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> result;
    std::vector<std::string> folds;
    for (const auto& label : labels) {
        if (result.size() == kMaxLabels)
            break;
        auto normalized = normalizedAssistantLabel(label);
        if (normalized.empty())
            continue;
        auto fold = foldCase(normalizeText(normalized, NormalizationForm::Nfc));
        if (std::find(folds.begin(), folds.end(), fold) != folds.end())
            continue;
        folds.push_back(std::move(fold));
        result.push_back(std::move(normalized));
    }
    return result;
}

std::string foldedAssistantLabel(std::string_view label) {
    return foldCase(normalizeText(normalizedAssistantLabel(label), NormalizationForm::Nfc));
}

std::string assistantLabelKey(std::string_view label, AssistantMode mode) {
    return std::string(rawValue(mode)) + "|" + foldedAssistantLabel(label);
}

std::uint64_t fnv1aHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace korvane
