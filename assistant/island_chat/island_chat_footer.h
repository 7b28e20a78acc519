#pragma once

// IslandChatFooter: the line under the chat page's composer: what the ask bar is busy with, its
// warning, or the keys that work here. The first that applies: the refused send ("Korvane is
// finishing another answer…"), a picture being added ("Adding the image…"), the bar's message,
// else the key hints: Return asks, Esc closes, the dictation shortcut dictates, and Ctrl+V adds
// the clipboard's image while it holds one. Key labels are the program's own (Return, Esc, Ctrl).
// Plain functions, any thread.

#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct Shortcut;

// A key hint: its keys as running text ("Ctrl+V", "Right Ctrl Hold"), what they do, and the key
// caps they are drawn as ("Ctrl", "V"; "Right Ctrl", "Hold").
struct IslandChatKeyHint {
    std::string key;
    std::string label;
    std::vector<std::string> caps{};
    bool operator==(const IslandChatKeyHint&) const = default;
};

struct IslandChatFooter {
    enum class Kind { busy, attaching, warning, hints };
    Kind kind = Kind::hints;
    // The status line's or the warning's text; empty for the hints.
    std::string text;
    std::vector<IslandChatKeyHint> hints;
    bool operator==(const IslandChatFooter&) const = default;

    static IslandChatFooter of(bool isBusy, bool isAttaching,
                               const std::optional<std::string>& message, bool clipboardHasImage,
                               const Shortcut& dictation);
};

// The help text of a key-driven control: the label, two spaces and the key ("Ask  Return").
std::string islandChatKeyHelp(const std::string& label, const std::string& key);

}  // namespace korvane
