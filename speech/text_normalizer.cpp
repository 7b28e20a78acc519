#include "speech/text_normalizer.h"

namespace korvane::speech {

TextNormalizer& TextNormalizer::shared() {
    static TextNormalizer normalizer;
    return normalizer;
}

void TextNormalizer::addRule(std::string_view) const {
    logger_.warning("addRule ignored: NemoTextProcessing engine not linked");
}

}  // namespace korvane::speech
