#include "speech/tts/kokoro/normalized_lexicon_key.h"

#include <unicode/uchar.h>

#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

bool isLexiconKeyScalar(char32_t scalar) {
    if (scalar == U'\'')
        return true;
    const auto category = U_GET_GC_MASK(static_cast<UChar32>(scalar));
    return (category & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

}  // namespace

std::string normalizedLexiconKey(std::string_view word) {
    std::string key;
    for (const char32_t scalar : synthesis_text::scalars(lowerCased(word))) {
        if (isLexiconKeyScalar(scalar))
            key += synthesis_text::utf8(scalar);
    }
    return key;
}

}  // namespace korvane::speech
