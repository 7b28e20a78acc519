#include "settings/shortcuts/hot_key_modifier.h"

#include <array>

#include "core/localized.h"
#include "platform/input/key_codes.h"

namespace korvane {
namespace {

struct ModifierFacts {
    HotKeyModifier modifier;
    const char* symbol;  // the key's name, in the catalogue
    std::uint64_t flag;
    std::int64_t leftKeyCode;
    std::int64_t rightKeyCode;
};

namespace flag = platform::modifier_flag;
namespace code = platform::key_code;

constexpr std::array<ModifierFacts, 4> kModifierFacts{{
    {HotKeyModifier::control, localizable("KeyName", "Super"), flag::control, code::leftControl,
     code::rightControl},
    {HotKeyModifier::option, localizable("KeyName", "Alt"), flag::option, code::leftOption,
     code::rightOption},
    {HotKeyModifier::shift, localizable("KeyName", "Shift"), flag::shift, code::leftShift,
     code::rightShift},
    {HotKeyModifier::command, localizable("KeyName", "Ctrl"), flag::command, code::leftCommand,
     code::rightCommand},
}};

const ModifierFacts& modifierFactsOf(HotKeyModifier modifier) {
    return kModifierFacts[static_cast<std::size_t>(modifier)];
}

}  // namespace

std::string symbol(HotKeyModifier modifier) {
    return localized("KeyName", modifierFactsOf(modifier).symbol);
}

std::uint64_t modifierFlag(HotKeyModifier modifier) {
    return modifierFactsOf(modifier).flag;
}

std::set<HotKeyModifier> hotKeyModifiers(std::uint64_t flags) {
    std::set<HotKeyModifier> modifiers;
    for (const auto& facts : kModifierFacts) {
        if ((flags & facts.flag) != 0)
            modifiers.insert(facts.modifier);
    }
    return modifiers;
}

std::optional<std::pair<HotKeyModifier, ModifierSide>> modifierKey(std::int64_t keyCode) {
    for (const auto& facts : kModifierFacts) {
        if (keyCode == facts.leftKeyCode)
            return std::pair{facts.modifier, ModifierSide::left};
        if (keyCode == facts.rightKeyCode)
            return std::pair{facts.modifier, ModifierSide::right};
    }
    return std::nullopt;
}

}  // namespace korvane
