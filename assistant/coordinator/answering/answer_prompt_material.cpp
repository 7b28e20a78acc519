#include "assistant/coordinator/answering/answer_prompt_material.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <variant>

#include "assistant/coordinator/assistant_conversation.h"
#include "assistant/coordinator/meetings/transcript_parts.h"
#include "assistant/coordinator/transcript_lines.h"
#include "assistant/prompts/prompt_size_estimate.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

// Texts taken from the newest backwards and joined oldest first.
struct TakenText {
    std::string text;
    bool stoppedEarly = false;  // a text that did not fit ended the walk before the oldest
};

// Walks `count` entries from the newest (the last) backwards. `textAt` gives an entry's text, or
// none to skip it. Each text costs its estimate plus one; the walk ends at the first that would
// take the running cost past `budget`, except that the newest text is always taken.
template <typename TextAt>
TakenText newestWithinBudget(std::size_t count, std::int64_t budget, std::string_view separator,
                             TextAt textAt) {
    std::vector<std::string> taken;
    std::int64_t used = 0;
    bool stoppedEarly = false;
    for (std::size_t i = count; i-- > 0;) {
        std::optional<std::string> text = textAt(i);
        if (!text)
            continue;
        const std::int64_t cost = estimatedTokenCount(*text) + 1;
        if (!taken.empty() && used + cost > budget) {
            stoppedEarly = true;
            break;
        }
        used += cost;
        taken.push_back(std::move(*text));
    }
    std::string joined;
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (it != taken.rbegin())
            joined += separator;
        joined += *it;
    }
    return {std::move(joined), stoppedEarly};
}

std::string chatLine(const AssistantUtterance& utterance) {
    std::string line = "You: ";
    line += utterance.isPicture() ? std::string_view("[screenshot attached]")
                                  : std::string_view(utterance.text);
    return line;
}

std::string chatLine(const AssistantAnswer& answer) {
    return "Assistant: " + answer.text;
}

// A transcript line in a prompt, none for an utterance without text.
std::optional<std::string> transcriptLine(const AssistantUtterance& utterance, bool withTime) {
    std::string line = promptLine(transcriptEntry(utterance), withTime);
    if (!promptLineHasText(line))
        return std::nullopt;
    return line;
}

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

}  // namespace

std::string chatHistory(std::span<const AssistantUtterance> utterances,
                        std::span<const AssistantAnswer> answers, std::int64_t budget) {
    // Entries are ordered without rendering them, so that only the lines taken are made.
    struct Entry {
        WallTime date;
        int order = 0;  // the user's line before an answer of the same date
        std::size_t index = 0;
    };
    std::vector<Entry> entries;
    entries.reserve(utterances.size() + answers.size());
    for (std::size_t i = 0; i < utterances.size(); ++i)
        entries.push_back({utterances[i].date, 0, i});
    for (std::size_t i = 0; i < answers.size(); ++i)
        entries.push_back({answers[i].date, 1, i});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.date, a.order) < std::tie(b.date, b.order);
    });

    return newestWithinBudget(entries.size(), budget, "\n",
                              [&](std::size_t i) {
                                  const Entry& entry = entries[i];
                                  return std::optional<std::string>(
                                      entry.order == 0 ? chatLine(utterances[entry.index])
                                                       : chatLine(answers[entry.index]));
                              })
        .text;
}

TranscriptExcerpt transcriptExcerpt(std::span<const AssistantUtterance> utterances,
                                    std::int64_t budget, bool withTimes) {
    TakenText taken = newestWithinBudget(utterances.size(), budget, "\n", [&](std::size_t i) {
        return transcriptLine(utterances[i], withTimes);
    });
    return {std::move(taken.text), taken.stoppedEarly};
}

UtterancesSinceDelivery utterancesSinceDelivery(std::span<const AssistantUtterance> utterances,
                                                std::optional<Uuid> mark) {
    if (!mark)
        return {utterances, true};
    const auto marked = std::find_if(utterances.begin(), utterances.end(),
                                     [&](const AssistantUtterance& u) { return u.id == *mark; });
    if (marked == utterances.end())
        return {utterances, false};
    return {utterances.subspan(static_cast<std::size_t>(marked - utterances.begin()) + 1), true};
}

std::span<const AssistantAnswer> answersSinceDelivery(std::span<const AssistantAnswer> answers,
                                                      std::optional<Uuid> mark) {
    if (!mark)
        return answers;
    const auto marked = std::find_if(answers.begin(), answers.end(),
                                     [&](const AssistantAnswer& a) { return a.id == *mark; });
    if (marked == answers.end())
        return {};
    return answers.subspan(static_cast<std::size_t>(marked - answers.begin()) + 1);
}

std::string linesSinceDelivery(std::span<const AssistantUtterance> utterances, AssistantMode mode) {
    std::string text;
    for (const AssistantUtterance& utterance : utterances) {
        std::optional<std::string> line =
            mode == AssistantMode::chat ? chatLine(utterance) : transcriptLine(utterance, false);
        if (!line)
            continue;
        if (!text.empty())
            text += '\n';
        text += *line;
    }
    return text;
}

std::optional<std::string> exchangeText(const AssistantAnswer& answer) {
    const std::string written = trimmedWhitespace(answer.text);
    if (written.empty())
        return std::nullopt;

    std::string lead;
    if (!answer.origin) {
        const std::string question = trimmedWhitespace(answer.question.value_or(""));
        lead = question.empty()
                   ? "The user asked you about something they picked out of the transcript."
                   : "The user picked this out and asked about it: " + inQuotes(question);
    } else if (std::holds_alternative<AssistantAnswer::Restored>(*answer.origin)) {
        return std::nullopt;  // rebuilt from a saved session, never typed in this one
    } else if (const auto* followUp = std::get_if<AssistantAnswer::FollowUp>(&*answer.origin)) {
        lead = "The user asked you: " + inQuotes(followUp->text);
    } else {
        lead = "The user asked you to rewrite an earlier answer.";
    }
    return lead + "\nYou wrote: " + written;
}

std::string exchangesSinceDelivery(std::span<const AssistantAnswer> answers, std::int64_t limit) {
    const std::string exchanges =
        newestWithinBudget(answers.size(), limit, "\n\n", [&](std::size_t i) {
            return exchangeText(answers[i]);
        }).text;
    if (exchanges.empty())
        return {};
    return "[The following exchanges happened between you and the user since your last turn. "
           "They were typed and read on screen — nobody said any of this out loud, so none of it "
           "is part of the conversation being transcribed. Take them into account and do not "
           "repeat them.]\n\n" +
           exchanges +
           "\n\n[End of the exchanges. What follows is new speech from the live conversation.]";
}

std::vector<std::string> latestScreenshotImages(const AssistantConversation& conversation) {
    const auto& utterances = conversation.utterances;
    const auto newest = std::find_if(utterances.rbegin(), utterances.rend(),
                                     [](const AssistantUtterance& u) { return u.screenshot; });
    if (newest == utterances.rend())
        return {};
    return {newest->screenshot->requestData};
}

std::string imageQuestion(std::size_t count) {
    return count < 2 ? localized("AssistantCoordinator", "What's in this image?")
                     : localized("AssistantCoordinator", "What's in these images?");
}

// ---- Stretches of a long meeting that match a follow-up question.

namespace {

bool isCjkScalar(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

// The scalars of a UTF-8 text; invalid bytes give U+FFFD.
std::u32string scalars(std::string_view text) {
    std::u32string out;
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), offset, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

// A character counts by its first scalar, as a letter (the Alphabetic property) or a number.
bool isLetterOrNumber(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

void addWordKeywords(const std::vector<std::string>& characters, std::set<std::string>& keywords) {
    if (characters.empty())
        return;
    bool hasDigit = false;
    std::string word;
    for (const std::string& character : characters) {
        const std::u32string parts = scalars(character);
        if (std::all_of(parts.begin(), parts.end(), isCjkScalar))
            keywords.insert(character);
        hasDigit = hasDigit || std::any_of(parts.begin(), parts.end(), [](char32_t c) {
                       return u_isdigit(static_cast<UChar32>(c));
                   });
        word += character;
    }
    if (characters.size() > 2 || hasDigit)
        keywords.insert(std::move(word));
}

// The taken chunks, by index, in spoken order.
std::vector<std::size_t> bestChunksWithinBudget(std::span<const std::string> chunks,
                                                std::span<const double> scores,
                                                std::int64_t budget) {
    std::vector<std::size_t> ranked;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (scores[i] > 0)
            ranked.push_back(i);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    std::vector<std::size_t> taken;
    std::int64_t used = 0;
    for (const std::size_t i : ranked) {
        const std::int64_t cost = estimatedTokenCount(chunks[i]) + 1;
        if (!taken.empty() && used + cost > budget)
            break;
        used += cost;
        taken.push_back(i);
    }
    std::sort(taken.begin(), taken.end());
    return taken;
}

}  // namespace

std::string foldedForKeywords(std::string_view text) {
    // ASCII text only changes case; most transcripts are, and folding through ICU costs far more.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    return foldForSearch(
        lowerCased(text),
        {.caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true});
}

std::set<std::string> questionKeywords(std::string_view text) {
    std::set<std::string> keywords;
    std::vector<std::string> word;
    for (std::string& character : graphemeClusters(foldedForKeywords(text))) {
        if (isLetterOrNumber(codePointAt(character, 0))) {
            word.push_back(std::move(character));
        } else {
            addWordKeywords(word, keywords);
            word.clear();
        }
    }
    addWordKeywords(word, keywords);
    return keywords;
}

MeetingFollowUpExcerpt meetingFollowUpExcerpt(std::span<const AssistantUtterance> utterances,
                                              std::string_view question, std::int64_t budget) {
    TranscriptExcerpt plain = transcriptExcerpt(utterances, budget, true);
    if (!plain.leftOutLines)
        return {std::move(plain.text), MeetingTranscriptScope::whole};
    MeetingFollowUpExcerpt mostRecent{std::move(plain.text),
                                      MeetingTranscriptScope::mostRecentStretch};

    const std::int64_t chunkBudget = std::min(budget >= 720 ? budget / 6 : 120, budget);
    const std::vector<std::string> chunks = transcriptParts(utterances, chunkBudget).parts;
    const std::set<std::string> keywords = questionKeywords(question);
    if (chunks.size() < 2 || keywords.empty())
        return mostRecent;

    std::vector<std::string> folded;
    folded.reserve(chunks.size());
    for (const std::string& chunk : chunks)
        folded.push_back(foldedForKeywords(chunk));

    // A keyword weighs more the fewer stretches hold it; one found everywhere tells none apart.
    const auto chunkCount = static_cast<std::int64_t>(chunks.size());
    std::vector<double> scores(chunks.size(), 0);
    for (const std::string& keyword : keywords) {
        const std::int64_t frequency = termMatchCounts(keyword, folded).count;
        if (frequency < 1 || frequency >= chunkCount)
            continue;
        const double weight =
            std::log(static_cast<double>(chunkCount) / static_cast<double>(frequency));
        for (std::size_t i = 0; i < folded.size(); ++i) {
            if (folded[i].find(keyword) != std::string::npos)
                scores[i] += weight;
        }
    }

    const std::vector<std::size_t> taken = bestChunksWithinBudget(chunks, scores, budget);
    if (taken.empty())
        return mostRecent;

    MeetingFollowUpExcerpt excerpt;
    for (std::size_t n = 0; n < taken.size(); ++n) {
        if (n > 0)
            excerpt.text += taken[n] == taken[n - 1] + 1 ? "\n" : "\n[…]\n";
        excerpt.text += chunks[taken[n]];
    }
    excerpt.scope = taken.size() == chunks.size() ? MeetingTranscriptScope::whole
                                                  : MeetingTranscriptScope::matchedExcerpts;
    return excerpt;
}

}  // namespace korvane
