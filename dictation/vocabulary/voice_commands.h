#pragma once

// VoiceCommands: the few English command words a user can say while dictating, which the speech
// model writes out as ordinary words: "new line", "new paragraph", the names of punctuation marks
// and the discard phrase "scratch that" (or "delete that"). apply() turns the written-out
// formatting commands into characters; isDiscardCommand() recognises a transcript that is only
// the discard phrase. The coordinator runs both on a finished dictation while the setting
// voiceCommandsEnabled is on.
//
// The punctuation names are replaced wherever they stand as whole words ("the trial period ended"
// becomes "the trial. ended"): the model gives no sign of whether a word was meant as a command,
// and users dictate punctuation far more often than these words.
//
// Stateless; both operations are pure and safe from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane::VoiceCommands {

// One row of the table the vocabulary settings page shows.
struct Command {
    std::string phrase;  // as the user says it
    std::string result;  // what it produces, as shown

    bool operator==(const Command&) const = default;
};

// The nine commands shown to the user, in display order, the discard row's result in the
// interface language. The table only informs; apply() and isDiscardCommand() also accept
// "exclamation point" and "delete that".
std::vector<Command> all();

// Whether the whole transcript, lower-cased and trimmed of white space, line breaks and
// punctuation at both ends, is "scratch that" or "delete that".
bool isDiscardCommand(std::string_view transcript);

// The transcript with "new paragraph", "new line" and the spoken punctuation names carried out,
// one space put between a mark and a letter that follows it directly, runs of blanks collapsed,
// and white space trimmed at both ends.
std::string apply(std::string_view transcript);

}  // namespace korvane::VoiceCommands
