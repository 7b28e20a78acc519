#pragma once

// Emoji, EmojiCategory, EmojiSkinTone: what the emoji picker offers. An emoji is one
// user-perceived character (possibly several code points) in its base form, with its category
// and, where it takes them, its five skin-tone variants, light to dark. The categories are the
// picker's sections in their order; "Frequently Used" holds no catalogue emoji of its own. Pure
// values; any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class EmojiCategory {
    frequentlyUsed,
    smileysAndPeople,
    animalsAndNature,
    foodAndDrink,
    activity,
    travelAndPlaces,
    objects,
    symbols,
    flags,
};

inline constexpr std::array<EmojiCategory, 9> kEmojiCategories{
    EmojiCategory::frequentlyUsed, EmojiCategory::smileysAndPeople, EmojiCategory::animalsAndNature,
    EmojiCategory::foodAndDrink,   EmojiCategory::activity,         EmojiCategory::travelAndPlaces,
    EmojiCategory::objects,        EmojiCategory::symbols,          EmojiCategory::flags,
};

// The stored name ("smileysAndPeople"), and back; none for a name of no category.
std::string_view emojiCategoryName(EmojiCategory category);
std::optional<EmojiCategory> emojiCategoryNamed(std::string_view name);
// The title in the interface language ("Smileys & People").
std::string emojiCategoryTitle(EmojiCategory category);

// Raw values 0 to 5, as stored.
enum class EmojiSkinTone { none = 0, light, mediumLight, medium, mediumDark, dark };

inline constexpr std::array<EmojiSkinTone, 6> kEmojiSkinTones{
    EmojiSkinTone::none,   EmojiSkinTone::light,      EmojiSkinTone::mediumLight,
    EmojiSkinTone::medium, EmojiSkinTone::mediumDark, EmojiSkinTone::dark,
};

// None for a number outside 0 to 5.
std::optional<EmojiSkinTone> emojiSkinToneOf(long long rawValue);
std::string emojiSkinToneTitle(EmojiSkinTone tone);
// The raised hand in the tone, for the skin-tone menu.
std::string emojiSkinToneSample(EmojiSkinTone tone);

struct Emoji {
    std::string character;
    EmojiCategory category = EmojiCategory::smileysAndPeople;
    // Light to dark; none when the emoji takes no tone.
    std::optional<std::vector<std::string>> tones;

    // The variant of `tone`, or the base character for `none`, without tones or without that
    // many variants.
    const std::string& variant(EmojiSkinTone tone) const;

    friend bool operator==(const Emoji&, const Emoji&) = default;
};

}  // namespace korvane
