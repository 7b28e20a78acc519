#pragma once

// Where the emoji picker keeps its usage table and skin tone. EmojiStoring is what the service
// needs; DefaultsEmojiStore keeps both in the program's user defaults: the table as JSON data under
// "islandEmojiUsage" (no key while it is empty), the tone as its number 1 to 5 under
// "islandEmojiSkinTone" (no key for the default tone). A table that cannot be read loads as empty
// and is logged; a number of no tone reads as the default tone. Main thread.

#include "tools/emoji/emoji.h"
#include "tools/emoji/emoji_usage.h"

namespace korvane {

namespace platform {
class DefaultsDomain;
}

class EmojiStoring {
public:
    virtual ~EmojiStoring() = default;
    virtual EmojiUsage loadUsage() = 0;
    virtual void saveUsage(const EmojiUsage& usage) = 0;
    virtual EmojiSkinTone loadSkinTone() = 0;
    virtual void saveSkinTone(EmojiSkinTone tone) = 0;
};

class DefaultsEmojiStore final : public EmojiStoring {
public:
    explicit DefaultsEmojiStore(platform::DefaultsDomain& defaults) : defaults_(defaults) {}

    EmojiUsage loadUsage() override;
    void saveUsage(const EmojiUsage& usage) override;
    EmojiSkinTone loadSkinTone() override;
    void saveSkinTone(EmojiSkinTone tone) override;

private:
    platform::DefaultsDomain& defaults_;
};

}  // namespace korvane
