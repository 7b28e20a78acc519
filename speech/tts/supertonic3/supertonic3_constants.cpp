#include "speech/tts/supertonic3/supertonic3_constants.h"

#include <algorithm>

namespace korvane::speech::Supertonic3Constants {

bool isAvailableLanguage(std::string_view code) {
    return std::find(availableLanguages.begin(), availableLanguages.end(), code) !=
           availableLanguages.end();
}

int chunkLimit(std::string_view language) {
    const bool isShort = std::find(shortChunkLanguages.begin(), shortChunkLanguages.end(),
                                   language) != shortChunkLanguages.end();
    return isShort ? shortMaxChunkLength : maxChunkLength;
}

}  // namespace korvane::speech::Supertonic3Constants
