#pragma once

// UnavailableEmojiService: the program's emoji picker until it is built: it takes no keys and
// reports nothing. It records nothing. Main thread.

#include "tools/emoji/emoji_service.h"

namespace korvane {

class UnavailableEmojiService final : public EmojiService {
public:
    void startObserving() override {}
    void startTyping() override {}
    void stopTyping() override {}
    void reset() override {}
};

}  // namespace korvane
