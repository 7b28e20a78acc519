#include "speech/tts/supertonic3/supertonic3_unicode_processor.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "core/text/text_normalize.h"
#include "core/text/text_regex.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/supertonic3/supertonic3_constants.h"
#include "speech/tts/supertonic3/supertonic3_error.h"

namespace korvane::speech {

namespace {

constexpr std::array<std::string_view, 21> kSupertonic3Abbreviations{
    "Dr.",   "Mr.",  "Mrs.", "Ms.", "Prof.", "Sr.",  "Jr.", "St.",  "Ave.", "Rd.",  "Blvd.",
    "Dept.", "Inc.", "Ltd.", "Co.", "Corp.", "etc.", "vs.", "i.e.", "e.g.", "Ph.D."};

constexpr std::array<std::pair<std::string_view, std::string_view>, 15>
    kSupertonic3CharacterReplacements{{{"\u2013", "-"},
                                       {"\u2014", "-"},
                                       {"_", " "},
                                       {"\u201C", "\""},
                                       {"\u201D", "\""},
                                       {"\u2018", "'"},
                                       {"\u2019", "'"},
                                       {"`", "'"},
                                       {"[", " "},
                                       {"]", " "},
                                       {"|", " "},
                                       {"/", " "},
                                       {"#", " "},
                                       {"\u2192", " "},
                                       {"\u2190", " "}}};

constexpr std::array<std::string_view, 2> kSupertonic3Removals{"\u00A9", "\\"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSupertonic3WordReplacements{
    {{"@", " at "}, {"e.g.,", "for example, "}, {"i.e.,", "that is, "}}};

constexpr std::array<std::string_view, 7> kSupertonic3SpacedMarks{" ,", " .", " !", " ?",
                                                                  " ;", " :", " '"};

constexpr std::array<std::pair<char32_t, char32_t>, 8> kSupertonic3EmojiBlocks{{
    {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF},
    {0x1F700, 0x1F7FF},
    {0x1F800, 0x1F9FF},
    {0x1FA00, 0x1FAFF},
    {0x2600, 0x26FF},
    {0x2700, 0x27BF},
    {0x1F1E6, 0x1F1FF},
}};

constexpr std::u32string_view kSupertonic3ClosingMarks =
    U".!?;:,'\")]}\u2026\u3002\u300D\u300F\u3011\u3009\u300B\u203A\u00BB";

std::size_t supertonic3CharacterCount(std::string_view text) {
    return synthesis_text::characters(text).size();
}

std::string_view supertonic3TrimmedBlanksAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The greedy packing shared by the three levels: pieces joined by `joiner` while they fit; an
// over-long piece ends the running chunk and goes to `deeper` (none at the word level).
void packSupertonic3Pieces(const std::vector<std::string>& pieces, std::string_view joiner,
                           int maxLength, std::vector<std::string>& into,
                           const std::function<void(const std::string&)>& deeper) {
    const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
    std::string current;
    std::size_t currentCount = 0;
    const std::size_t joinerCount = supertonic3CharacterCount(joiner);
    const auto emit = [&] {
        std::string trimmed = trimmedWhitespace(current);
        if (!trimmed.empty())
            into.push_back(std::move(trimmed));
        current.clear();
        currentCount = 0;
    };
    for (const std::string& raw : pieces) {
        std::string piece = trimmedWhitespace(raw);
        if (piece.empty())
            continue;
        const std::size_t count = supertonic3CharacterCount(piece);
        if (deeper && count > limit) {
            emit();
            deeper(piece);
            continue;
        }
        if (current.empty()) {
            current = std::move(piece);
            currentCount = count;
        } else if (currentCount + count + joinerCount <= limit) {
            current += joiner;
            current += piece;
            currentCount += count + joinerCount;
        } else {
            emit();
            current = std::move(piece);
            currentCount = count;
        }
    }
    emit();
}

}  // namespace

std::vector<std::string> Supertonic3UnicodeProcessor::splitParagraphs(std::string_view text) {
    static const auto pattern = TextRegex::compile("\\n\\s*\\n");
    if (!pattern)
        return {std::string(text)};
    auto matches = pattern->findAll(text);
    if (!matches || matches->empty())
        return {std::string(text)};
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (const RegexMatch& match : *matches) {
        paragraphs.emplace_back(text.substr(start, match.range().offset - start));
        start = match.range().end();
    }
    paragraphs.emplace_back(text.substr(start));
    return paragraphs;
}

std::vector<std::string> Supertonic3UnicodeProcessor::splitSentences(std::string_view paragraph) {
    static const auto pattern = TextRegex::compile("([.!?])\\s+");
    if (!pattern)
        return {std::string(paragraph)};
    auto matches = pattern->findAll(paragraph);
    if (!matches)
        return {std::string(paragraph)};
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (const RegexMatch& match : *matches) {
        const TextRange mark = match.groups[1]->range;
        std::string candidate(
            supertonic3TrimmedBlanksAndTabs(paragraph.substr(start, mark.offset - start)));
        candidate += match.groups[1]->text;
        const bool abbreviation =
            std::any_of(kSupertonic3Abbreviations.begin(), kSupertonic3Abbreviations.end(),
                        [&](std::string_view word) { return candidate.ends_with(word); });
        if (abbreviation)
            continue;
        const std::size_t end = match.range().end();
        sentences.emplace_back(paragraph.substr(start, end - start));
        start = end;
    }
    if (start < paragraph.size())
        sentences.emplace_back(paragraph.substr(start));
    if (sentences.empty())
        return {std::string(paragraph)};
    return sentences;
}

void Supertonic3UnicodeProcessor::packWords(std::string_view clause, int maxLength,
                                            std::vector<std::string>& into) {
    std::vector<std::string> words;
    std::string word;
    for (const std::string_view character : synthesis_text::characters(clause)) {
        if (isWhitespaceOrNewline(synthesis_text::firstScalar(character))) {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += character;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    packSupertonic3Pieces(words, " ", maxLength, into, {});
}

void Supertonic3UnicodeProcessor::packClauses(std::string_view sentence, int maxLength,
                                              std::vector<std::string>& into) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = sentence.find(',', start)) != std::string_view::npos;
         start = comma + 1)
        parts.emplace_back(sentence.substr(start, comma - start));
    parts.emplace_back(sentence.substr(start));
    packSupertonic3Pieces(parts, ", ", maxLength, into,
                          [&](const std::string& clause) { packWords(clause, maxLength, into); });
}

void Supertonic3UnicodeProcessor::packSentences(std::string_view paragraph, int maxLength,
                                                std::vector<std::string>& into) {
    packSupertonic3Pieces(
        splitSentences(paragraph), " ", maxLength, into,
        [&](const std::string& sentence) { packClauses(sentence, maxLength, into); });
}

std::vector<std::string> Supertonic3UnicodeProcessor::chunk(std::string_view text, int maxLength) {
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty())
        return {};
    std::vector<std::string> chunks;
    for (const std::string& raw : splitParagraphs(trimmed)) {
        std::string paragraph = trimmedWhitespace(raw);
        if (paragraph.empty())
            continue;
        if (supertonic3CharacterCount(paragraph) <=
            static_cast<std::size_t>(std::max(maxLength, 0)))
            chunks.push_back(std::move(paragraph));
        else
            packSentences(paragraph, maxLength, chunks);
    }
    return chunks;
}

std::string Supertonic3UnicodeProcessor::removeEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        const bool emoji = std::any_of(
            kSupertonic3EmojiBlocks.begin(), kSupertonic3EmojiBlocks.end(),
            [&](const auto& block) { return scalar >= block.first && scalar <= block.second; });
        if (!emoji)
            out += synthesis_text::utf8(scalar);
    }
    return out;
}

std::string Supertonic3UnicodeProcessor::normalizedBody(std::string_view text) {
    std::string out = removeEmoji(normalizeText(text, NormalizationForm::Nfkd));
    for (const auto& [from, to] : kSupertonic3CharacterReplacements)
        out = synthesis_text::replacedEvery(out, from, to);
    for (const std::string_view removed : kSupertonic3Removals)
        out = synthesis_text::replacedEvery(out, removed, "");
    for (const auto& [from, to] : kSupertonic3WordReplacements)
        out = synthesis_text::replacedEvery(out, from, to);
    for (const std::string_view spaced : kSupertonic3SpacedMarks)
        out = synthesis_text::replacedEvery(out, spaced, spaced.substr(1));
    for (const std::string_view doubled : {std::string_view("\"\""), std::string_view("''")}) {
        while (out.find(doubled) != std::string::npos)
            out = synthesis_text::replacedEvery(out, doubled, doubled.substr(1));
    }
    out = collapsedWhitespace(out);
    if (!out.empty()) {
        const std::vector<char32_t> scalars = synthesis_text::scalars(out);
        if (kSupertonic3ClosingMarks.find(scalars.back()) == std::u32string_view::npos)
            out += '.';
    }
    return out;
}

std::string Supertonic3UnicodeProcessor::normalize(std::string_view text,
                                                   std::string_view language) {
    const std::string body = normalizedBody(text);
    return "<" + std::string(language) + ">" + body + "</" + std::string(language) + ">";
}

std::vector<std::vector<float>> Supertonic3UnicodeProcessor::lengthMask(
    const std::vector<std::int64_t>& lengths, int maxLength) {
    std::vector<std::vector<float>> rows;
    rows.reserve(lengths.size());
    for (const std::int64_t length : lengths) {
        std::vector<float> row(static_cast<std::size_t>(std::max(maxLength, 0)), 0.0f);
        std::fill_n(row.begin(), std::clamp<std::int64_t>(length, 0, maxLength), 1.0f);
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<Supertonic3UnicodeProcessor::Encoded> Supertonic3UnicodeProcessor::encode(
    const std::vector<std::string>& texts, const std::vector<std::string>& languages) const {
    constexpr int width = Supertonic3Constants::maxTextLength;
    const std::size_t count = std::min(texts.size(), languages.size());
    std::vector<std::string> tagged;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Supertonic3Constants::isAvailableLanguage(languages[i]))
            return fail(Supertonic3Error::unsupportedLanguage(languages[i]).toError());
        const std::string body = normalizedBody(texts[i]);
        if (body.empty())
            return fail(Supertonic3Error::emptyText().toError());
        tagged.push_back("<" + languages[i] + ">" + body + "</" + languages[i] + ">");
    }
    Encoded encoded;
    std::vector<std::int64_t> lengths;
    for (const std::string& text : tagged) {
        const std::vector<char32_t> scalars = synthesis_text::scalars(text);
        const std::size_t length = std::min<std::size_t>(scalars.size(), width);
        std::vector<std::int64_t> row(width, 0);
        for (std::size_t k = 0; k < length; ++k) {
            const auto value = static_cast<std::size_t>(scalars[k]);
            row[k] = value < indexer_.size() ? indexer_[value] : -1;
        }
        encoded.ids.push_back(std::move(row));
        lengths.push_back(static_cast<std::int64_t>(length));
    }
    for (std::vector<float>& mask : lengthMask(lengths, width))
        encoded.masks.push_back({std::move(mask)});
    return encoded;
}

}  // namespace korvane::speech
