#pragma once

// Transcript lines for prompts and documents: how a conversation's utterances reach an engine
// ("[14:05] Them: Shall we start?", times always 24-hour local "HH:mm" whatever the user's
// locale), the short excerpt a notes format is classified from, the line of the plain-text
// transcript document (time and labels in the interface language), and the count of texts that
// contain a term. Pure functions, any thread; the prompt-time formatter is made once and only
// read after.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "assistant/coordinator/assistant_utterance.h"
#include "core/time/clock.h"

namespace korvane {

// The fields of an utterance that its transcript lines read. A picture entry (a screenshot, or
// the placeholder of one not loaded yet) has no spoken text.
struct TranscriptEntry {
    AssistantUtterance::Speaker speaker = AssistantUtterance::Speaker::you;
    std::string_view text;
    WallTime date;
    bool isPicture = false;
};

// The fields of `utterance` its lines read; the entry refers to the utterance's text.
inline TranscriptEntry transcriptEntry(const AssistantUtterance& utterance) {
    return {utterance.speaker, utterance.text, utterance.date, utterance.isPicture()};
}

// The utterance's line in a prompt: "[HH:MM] " when `withTime`, then "You" or "Them", ": " and the
// text, or "[screenshot attached]" for a picture. Labels are not translated.
std::string promptLine(const TranscriptEntry& entry, bool withTime);

// False for a prompt line that ends in ": ", as one of an utterance with an empty text does:
// collected prompt lines leave such lines out.
bool promptLineHasText(std::string_view line);

// The start and the end of a transcript, for classifying its notes format: untimed prompt lines
// from the start while each line plus one stays within `headBudget` estimated tokens (the first
// always), and if lines remain, the line "[…]" and the lines from the end within `tailBudget` (the
// last always), in order, joined with "\n". Empty when no line has text.
std::string classificationExcerpt(std::span<const TranscriptEntry> entries, std::int64_t headBudget,
                                  std::int64_t tailBudget);

// The utterance's line in the plain-text transcript document: its time alone in the short style
// of the current locale, two spaces, the localized "You" or "Them", ": " and the text, or the
// localized "Screenshot" in square brackets for a picture.
std::string transcriptDocumentLine(const TranscriptEntry& entry);

// A term and how many of the texts contain it (plain, case-sensitive substring match).
struct TermMatchCount {
    std::string term;
    std::int64_t count = 0;
    bool operator==(const TermMatchCount&) const = default;
};
TermMatchCount termMatchCounts(std::string term, std::span<const std::string> texts);

}  // namespace korvane
