#include "dictation/polish/text_polish_engine.h"

#include "dictation/polish/polish_engine_error.h"

namespace korvane {

void TextPolishEngine::complete(ChatMessages messages, std::vector<EngineImage> images, Done done) {
    if (!images.empty()) {
        done(fail(polishEngineError(PolishEngineError::imagesUnsupported)));
        return;
    }
    complete(std::move(messages), std::move(done));
}

}  // namespace korvane
