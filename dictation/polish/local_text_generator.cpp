#include "dictation/polish/local_text_generator.h"

#include "dictation/engines/token_estimate.h"

namespace korvane {

std::size_t estimatedChatTokens(const ChatMessages& messages) {
    return static_cast<std::size_t>(estimatedTokenCount({messages.system, messages.user}));
}

}  // namespace korvane
