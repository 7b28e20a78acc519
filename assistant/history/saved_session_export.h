#pragma once

// The plain-text export of every saved session, as the History settings pane writes it: one block
// per session in the store's order (newest first), blocks apart by a line of eight em dashes
// between two empty lines, UTF-8 without a byte-order mark, no line feed after the last block.
// A block is the session's header "[start] name" (the name of the template it was recorded with,
// else its scenario's title), its labels, its transcript lines by time and speaker, and each answer
// with its header, question, origin and text as stored. Texts are written as stored: nothing is
// escaped or trimmed. The words of the file ("Labels", "You", "Them", "Screenshot", "Question") are
// looked up in the interface language. Any thread.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

struct AssistantSessionRecord;
struct SessionTextPlace;
class TemporaryFileJournal;

// What goes between two blocks: two line feeds, eight em dashes, two line feeds.
inline constexpr std::string_view kSavedSessionExportSeparator =
    "\n\n\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\n\n";

// The block of one session, its lines joined by single line feeds.
std::string savedSessionExportBlock(const AssistantSessionRecord& record,
                                    const SessionTextPlace& place);

// The whole file's text.
std::string savedSessionExportText(std::span<const AssistantSessionRecord> records,
                                   const SessionTextPlace& place);

// Writes the file at `destination` atomically, one block at a time, so that no more than one
// block is held besides the records. A failed write leaves no partial file and whatever was at
// `destination` untouched, and returns the error with a message fit to show. The temporary file
// in the destination's folder is listed in `journal` while it is written (the session store's,
// which sweeps what a killed program left when it opens).
Result<void> writeSavedSessionExport(const std::filesystem::path& destination,
                                     std::span<const AssistantSessionRecord> records,
                                     const SessionTextPlace& place,
                                     TemporaryFileJournal* journal = nullptr);

}  // namespace korvane
