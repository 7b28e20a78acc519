#include "speech/string_utils.h"

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane::speech::StringUtils {

std::vector<std::string> characters(std::string_view text) {
    // Composed first, so that a base letter with combining marks and its precomposed form split
    // into the same clusters.
    return graphemeClusters(normalizeText(text, NormalizationForm::Nfc));
}

}  // namespace korvane::speech::StringUtils
