#include "tools/emoji/emoji_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/logger.h"
#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"

namespace korvane {

namespace {

constexpr std::string_view kUsageKey = "islandEmojiUsage";
constexpr std::string_view kSkinToneKey = "islandEmojiSkinTone";

const Logger& emojiStoreLogger() {
    static const Logger logger("app.korvane", "Emoji");
    return logger;
}

// JSON has no form for an infinite or undefined number: such a table is not written at all.
bool encodable(const EmojiUsage& usage) {
    for (const auto& [character, record] : usage.records)
        if (!std::isfinite(record.score) || !std::isfinite(secondsSinceReferenceDate(record.last)))
            return false;
    return true;
}

}  // namespace

EmojiUsage DefaultsEmojiStore::loadUsage() {
    const auto data = defaults_.dataFor(kUsageKey);
    if (!data)
        return {};
    auto json =
        parseJson(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!json) {
        emojiStoreLogger().error("The emoji usage cannot be read: {}", json.error().message);
        return {};
    }
    auto usage = emojiUsageFromJson(json.value());
    if (!usage) {
        emojiStoreLogger().error("The emoji usage cannot be read: {}", usage.error().message);
        return {};
    }
    return std::move(usage).value();
}

void DefaultsEmojiStore::saveUsage(const EmojiUsage& usage) {
    if (usage.records.empty()) {
        defaults_.remove(kUsageKey);
        return;
    }
    if (!encodable(usage)) {
        // The stored table stays as it was rather than losing every record.
        emojiStoreLogger().error("The emoji usage was not saved: it holds a number JSON cannot");
        return;
    }
    const std::string text = dumpJson(emojiUsageJson(usage));
    defaults_.set(kUsageKey, platform::PlistData(text.begin(), text.end()));
}

EmojiSkinTone DefaultsEmojiStore::loadSkinTone() {
    return emojiSkinToneOf(defaults_.integerFor(kSkinToneKey).value_or(0))
        .value_or(EmojiSkinTone::none);
}

void DefaultsEmojiStore::saveSkinTone(EmojiSkinTone tone) {
    if (tone == EmojiSkinTone::none)
        defaults_.remove(kSkinToneKey);
    else
        defaults_.set(kSkinToneKey, static_cast<std::int64_t>(tone));
}

}  // namespace korvane
