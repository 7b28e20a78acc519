#include "speech/string_utils.h"

#include <fmt/core.h>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"

namespace korvane::speech::StringUtils {

std::vector<std::string> characters(std::string_view text) {
    // Composed first, so that a base letter with combining marks and its precomposed form split
    // into the same clusters.
    return graphemeClusters(normalizeText(text, NormalizationForm::Nfc));
}

std::string shortestDecimal(float value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".ein") == std::string::npos)
        text += ".0";
    return text;
}

}  // namespace korvane::speech::StringUtils
