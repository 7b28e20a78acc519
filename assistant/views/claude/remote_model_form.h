#pragma once

// The rules of the remote engine editor's form, apart from its view model: the record Save would
// store from the working copy and the texts of the Port and Context Window fields, what choosing
// a provider does to the form, which note says where the user's text goes, and the sheet's height.
// Pure; any thread (the privacy note of a Claude Code engine reads its settings files).

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/privacy/claude_code_route.h"
#include "settings/engines/remote_model.h"
#include "settings/engines/remote_model_template.h"

namespace korvane {

// A whole decimal number as the fields take it: an optional "+" or "-", then digits only, nothing
// trimmed; none for anything else or a number beyond 64 bits.
std::optional<std::int64_t> formDecimal(std::string_view text);

// The record as Save stores it: a Claude Code engine takes a context window of 1,000,000 when it
// has its settings (none otherwise) and keeps its port; any other takes the port text's number
// (0 when it reads as none, " 11434" included) and the context text's number when, trimmed of
// spaces and tabs, it is above 0.
RemoteModel editedRemoteModel(RemoteModel model, std::string_view portText,
                              std::string_view contextText);

// Whether the Port field holds a port a server can listen on: a whole number (as `formDecimal`
// reads it) from 1 to 65535. Save and the test wait for one, so that a mistyped port is never
// stored or probed as port 0. A Claude Code engine has no Port field: always true.
bool remoteModelPortTextIsUsable(RemoteModelKind kind, std::string_view portText);
// Whether the Context Window field holds what it may: nothing (the engine's context window is
// then found out, or a cautious default assumed) or, trimmed of spaces and tabs, a whole number
// of tokens from 1 to the largest `formDecimal` reads. "0", "-5", "8k" and a number past 64 bits
// are none of these: Save waits for the field to be mended, so that a number the user typed is
// never stored as no context window without a word. A Claude Code engine has no such field:
// always true.
bool remoteModelContextTextIsUsable(RemoteModelKind kind, std::string_view contextText);
// The most digits the Port field holds: those of 65535.
inline constexpr int kLongestPortText = 5;
// The most digits the Context Window field holds: those of the largest number `formDecimal`
// reads, 9,223,372,036,854,775,807.
inline constexpr int kLongestContextText = std::numeric_limits<std::int64_t>::digits10 + 1;

// The editor's working texts that a provider choice changes.
struct RemoteModelForm {
    RemoteModel model;
    std::string portText;
    // The example model name of the provider chosen last; a name still equal to it is replaced
    // by the next provider's.
    std::string templateExample;
};

// Applies a provider: its kind (a new kind resets the Claude Code settings to their defaults or
// drops them), host, port and example name (unless the user typed a name of their own).
void applyRemoteModelTemplate(RemoteModelForm& form, const RemoteModelTemplate& preset);

// Where the note under the test points the user's text.
struct RemoteModelPrivacyNote {
    enum class Tone { quiet, leaves, unencrypted };
    std::string text;  // in the interface language
    std::string symbol;
    Tone tone = Tone::quiet;
};

// None for a server on this computer or one whose address is not usable yet; for a Claude Code
// engine always, from `route` (its project folder's route).
std::optional<RemoteModelPrivacyNote> remoteModelPrivacyNote(const RemoteModel& edited,
                                                             const ClaudeCodeRoute& route);

// 580 or 500 for a server (new or not), 640 or 560 for Claude Code.
int remoteModelSheetHeight(RemoteModelKind kind, bool isNew);

}  // namespace korvane
