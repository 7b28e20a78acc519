#include "assistant/island_chat/island_chat_footer.h"

#include "core/localized.h"
#include "platform/input/key_codes.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {

namespace {

constexpr std::int64_t kReturnKeyCode = 36;
constexpr std::int64_t kVKeyCode = 9;

Shortcut footerKey(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers,
                   std::string_view characters) {
    Shortcut shortcut;
    shortcut.keyCode = keyCode;
    shortcut.modifiers = std::move(modifiers);
    shortcut.keyDisplay = Shortcut::keyName(keyCode, characters);
    return shortcut;
}

}  // namespace

IslandChatFooter IslandChatFooter::of(bool isBusy, bool isAttaching,
                                      const std::optional<std::string>& message,
                                      bool clipboardHasImage, const Shortcut& dictation) {
    if (isBusy)
        return {
            Kind::busy, localized("IslandChatFooter", "Korvane is finishing another answer…"), {}};
    if (isAttaching)
        return {Kind::attaching, localized("IslandChatFooter", "Adding the image…"), {}};
    if (message)
        return {Kind::warning, *message, {}};
    const auto hint = [](const Shortcut& keys, const char* label) {
        return IslandChatKeyHint{keys.text(), localized("IslandChatFooter", label), keys.keycaps()};
    };
    IslandChatFooter footer;
    footer.hints = {
        hint(footerKey(kReturnKeyCode, {}, {}), localizable("IslandChatFooter", "Ask")),
        hint(footerKey(platform::key_code::escape, {}, {}),
             localizable("IslandChatFooter", "Close")),
        hint(dictation, localizable("IslandChatFooter", "Dictate")),
    };
    if (clipboardHasImage)
        footer.hints.push_back(hint(footerKey(kVKeyCode, {HotKeyModifier::command}, "v"),
                                    localizable("IslandChatFooter", "Add image")));
    return footer;
}

std::string islandChatKeyHelp(const std::string& label, const std::string& key) {
    return label + "  " + key;
}

}  // namespace korvane
