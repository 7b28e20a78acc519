#include "speech/string_utils.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/text_normalize.h"

namespace korvane::speech::StringUtils {

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> clusters;
    if (text.empty())
        return clusters;
    // Composed first, so that a base letter with combining marks and its precomposed form split
    // into the same clusters.
    const std::string composed = normalizeText(text, NormalizationForm::Nfc);
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(composed);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks) {
        // Without break rules each code point stands alone.
        for (int32_t i = 0; i < unicode.length();) {
            const int32_t next = unicode.moveIndex32(i, 1);
            std::string piece;
            unicode.tempSubStringBetween(i, next).toUTF8String(piece);
            clusters.push_back(std::move(piece));
            i = next;
        }
        return clusters;
    }
    breaks->setText(unicode);
    int32_t start = breaks->first();
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        std::string piece;
        unicode.tempSubStringBetween(start, end).toUTF8String(piece);
        clusters.push_back(std::move(piece));
    }
    return clusters;
}

}  // namespace korvane::speech::StringUtils
