#include "tools/emoji/emoji.h"

#include "core/localized.h"

namespace korvane {

namespace {

struct CategoryText {
    EmojiCategory category;
    std::string_view name;
    const char* title;
};

constexpr std::array<CategoryText, 9> kCategoryTexts{{
    {EmojiCategory::frequentlyUsed, "frequentlyUsed",
     localizable("IslandEmojiPage", "Frequently Used")},
    {EmojiCategory::smileysAndPeople, "smileysAndPeople",
     localizable("IslandEmojiPage", "Smileys & People")},
    {EmojiCategory::animalsAndNature, "animalsAndNature",
     localizable("IslandEmojiPage", "Animals & Nature")},
    {EmojiCategory::foodAndDrink, "foodAndDrink", localizable("IslandEmojiPage", "Food & Drink")},
    {EmojiCategory::activity, "activity", localizable("IslandEmojiPage", "Activity")},
    {EmojiCategory::travelAndPlaces, "travelAndPlaces",
     localizable("IslandEmojiPage", "Travel & Places")},
    {EmojiCategory::objects, "objects", localizable("IslandEmojiPage", "Objects")},
    {EmojiCategory::symbols, "symbols", localizable("IslandEmojiPage", "Symbols")},
    {EmojiCategory::flags, "flags", localizable("IslandEmojiPage", "Flags")},
}};

constexpr std::array<const char*, 6> kToneTitles{
    localizable("IslandEmojiPage", "Default Skin Tone"),
    localizable("IslandEmojiPage", "Light Skin Tone"),
    localizable("IslandEmojiPage", "Medium-Light Skin Tone"),
    localizable("IslandEmojiPage", "Medium Skin Tone"),
    localizable("IslandEmojiPage", "Medium-Dark Skin Tone"),
    localizable("IslandEmojiPage", "Dark Skin Tone"),
};

// The Fitzpatrick modifiers U+1F3FB to U+1F3FF.
constexpr std::array<const char*, 6> kToneModifiers{
    "", "\U0001F3FB", "\U0001F3FC", "\U0001F3FD", "\U0001F3FE", "\U0001F3FF",
};

}  // namespace

std::string_view emojiCategoryName(EmojiCategory category) {
    return kCategoryTexts[static_cast<std::size_t>(category)].name;
}

std::optional<EmojiCategory> emojiCategoryNamed(std::string_view name) {
    for (const CategoryText& text : kCategoryTexts)
        if (text.name == name)
            return text.category;
    return std::nullopt;
}

std::string emojiCategoryTitle(EmojiCategory category) {
    return localized("IslandEmojiPage", kCategoryTexts[static_cast<std::size_t>(category)].title);
}

std::optional<EmojiSkinTone> emojiSkinToneOf(long long rawValue) {
    if (rawValue < 0 || rawValue > 5)
        return std::nullopt;
    return static_cast<EmojiSkinTone>(rawValue);
}

std::string emojiSkinToneTitle(EmojiSkinTone tone) {
    return localized("IslandEmojiPage", kToneTitles[static_cast<std::size_t>(tone)]);
}

std::string emojiSkinToneSample(EmojiSkinTone tone) {
    return std::string("\u270B") + kToneModifiers[static_cast<std::size_t>(tone)];
}

const std::string& Emoji::variant(EmojiSkinTone tone) const {
    const auto index = static_cast<std::size_t>(tone);
    if (tone == EmojiSkinTone::none || !tones || tones->size() < index)
        return character;
    return (*tones)[index - 1];
}

}  // namespace korvane
