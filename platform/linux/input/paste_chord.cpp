#include "platform/linux/input/paste_chord.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/text/ascii_text.h"

namespace korvane::platform {
namespace {

// Terminals by the names their windows carry, with the chord their stock key bindings paste the
// clipboard with.
constexpr std::array<std::pair<std::string_view, PasteChord>, 24> kTerminals = {{
    {"xterm", PasteChord::none},
    {"uxterm", PasteChord::none},
    {"urxvt", PasteChord::none},
    {"rxvt", PasteChord::none},
    {"aterm", PasteChord::none},
    {"eterm", PasteChord::none},
    {"gnome-terminal", PasteChord::shiftControlV},
    {"gnome-terminal-server", PasteChord::shiftControlV},
    {"kgx", PasteChord::shiftControlV},
    {"konsole", PasteChord::shiftControlV},
    {"yakuake", PasteChord::shiftControlV},
    {"xfce4-terminal", PasteChord::shiftControlV},
    {"mate-terminal", PasteChord::shiftControlV},
    {"lxterminal", PasteChord::shiftControlV},
    {"qterminal", PasteChord::shiftControlV},
    {"terminator", PasteChord::shiftControlV},
    {"tilix", PasteChord::shiftControlV},
    {"terminology", PasteChord::shiftControlV},
    {"sakura", PasteChord::shiftControlV},
    {"guake", PasteChord::shiftControlV},
    {"alacritty", PasteChord::shiftControlV},
    {"kitty", PasteChord::shiftControlV},
    {"wezterm", PasteChord::shiftControlV},
    {"st", PasteChord::shiftControlV},
}};

std::optional<PasteChord> terminalChord(std::string_view name) {
    std::string lowered = asciiLowercased(name);
    // st's windows are named after its terminal type: "st-256color", "st-meta".
    if (lowered.starts_with("st-"))
        lowered = "st";
    const auto found = std::find_if(kTerminals.begin(), kTerminals.end(),
                                    [&](const auto& entry) { return entry.first == lowered; });
    if (found == kTerminals.end())
        return std::nullopt;
    return found->second;
}

}  // namespace

PasteChord pasteChordForWindowClass(std::string_view instanceName, std::string_view className) {
    if (const auto chord = terminalChord(className))
        return *chord;
    if (const auto chord = terminalChord(instanceName))
        return *chord;
    return PasteChord::controlV;
}

}  // namespace korvane::platform
