// The phoneme side of the Spanish front end: each word's syllables written with their stress
// marks, acronyms spelled, lexicon entries for stressed words, the allophone pass, assimilation
// across word boundaries and the output line.

#include <optional>
#include <string>

#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/spanish/internal/spanish_syllables.h"
#include "speech/tts/spanish/internal/spanish_tables.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace korvane::speech::SpanishG2P {

namespace {

using syllables::Segment;
using syllables::SegmentKind;

constexpr char32_t kPrimaryMark = U'\u02C8';
constexpr char32_t kSecondaryMark = U'\u02CC';

bool isStressMark(char32_t scalar) {
    return scalar == kPrimaryMark || scalar == kSecondaryMark;
}

std::string withoutStressMarks(std::string_view text) {
    std::string out;
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        if (!isStressMark(scalar))
            out += synthesis_text::utf8(scalar);
    }
    return out;
}

bool isNasalPhone(char32_t scalar) {
    return scalar == U'm' || scalar == U'n' || scalar == U'\u0272' || scalar == U'\u014B';
}

bool isVowelPhone(char32_t scalar) {
    static constexpr std::u32string_view vowels = U"aeiou\u025BIAWO\u026A\u028A";
    return vowels.find(scalar) != std::u32string_view::npos;
}

bool isApproximantContext(char32_t scalar) {
    return isVowelPhone(scalar) || scalar == U'\u027E' || scalar == U'l' || scalar == U'w' ||
           scalar == U'j' || scalar == U'r';
}

std::string replacedMarks(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos;
         at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// The allophone pass over one word; `context` is the previous phone (none after a pause) and is
// left at the last phone written.
std::string applyAllophones(std::string_view phonemes, std::optional<char32_t>& context,
                            bool fromLexicon) {
    const std::vector<char32_t> scalars = synthesis_text::scalars(phonemes);
    std::string out;
    bool firstPhoneDone = false;
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        const char32_t phone = scalars[i];
        if (isStressMark(phone)) {
            out += synthesis_text::utf8(phone);
            continue;
        }
        if (fromLexicon && firstPhoneDone) {
            out += synthesis_text::utf8(phone);
            continue;
        }
        firstPhoneDone = true;
        std::optional<char32_t> next;
        for (std::size_t k = i + 1; k < scalars.size(); ++k) {
            if (!isStressMark(scalars[k])) {
                next = scalars[k];
                break;
            }
        }
        const bool afterPauseOrNasal = !context || isNasalPhone(*context);
        std::u32string written(1, phone);
        switch (phone) {
            case U'b':
                if (!(next == U't' || afterPauseOrNasal))
                    written = U"\u03B2";
                break;
            case U'd':
                if (next && isApproximantContext(*next) && !afterPauseOrNasal)
                    written = U"\u00F0";
                break;
            case U'\u0261':
                if (next && isApproximantContext(*next) && !afterPauseOrNasal)
                    written = U"\u0263";
                break;
            case U'n':
                if (next == U'b' || next == U'p' || next == U'f')
                    written = U"m";
                else if (next == U'\u0261' || next == U'x')
                    written = U"\u014B";
                break;
            case U'p':
                if (next == U't')
                    written = U"p\u02D0";
                break;
            default:
                break;
        }
        for (const char32_t scalar : written)
            out += synthesis_text::utf8(scalar);
        context = written.back();
    }
    return out;
}

struct Piece {
    bool isWord = false;
    std::string text;
};

std::string render(const std::vector<Piece>& pieces) {
    std::string line;
    for (const Piece& piece : pieces) {
        if (piece.isWord) {
            line += piece.text;
            line += ' ';
        } else if (tables::closingPunctuation().contains(piece.text)) {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            line += piece.text;
            line += ' ';
        } else if (tables::openingPunctuation().contains(piece.text)) {
            line += piece.text;
        } else {
            line += piece.text;
            line += ' ';
        }
    }
    return trimmedWhitespace(line);
}

// The previous word's last character changed to meet the next word's first phone.
void assimilate(std::string& previous, char32_t next) {
    const auto characters = synthesis_text::characters(previous);
    if (characters.empty())
        return;
    const std::string_view last = characters.back();
    std::string replacement;
    if (last == "n" && (next == U'p' || next == U'b'))
        replacement = "m";
    else if (last == "n" && (next == U'\u0261' || next == U'x'))
        replacement = "\u014B";
    else if (last == "d" && std::u32string_view(U"aeiou").find(next) != std::u32string_view::npos)
        replacement = "\u00F0";
    if (!replacement.empty())
        previous = previous.substr(0, previous.size() - last.size()) + replacement;
}

}  // namespace

std::string phonemizeWord(std::string_view word, Stress stress) {
    const std::string w = lowerCased(normalizeText(word, NormalizationForm::Nfc));
    const auto characters = synthesis_text::characters(w);
    if (stress == Stress::primary && characters.size() >= 7 && w.ends_with("mente"))
        return phonemizeWord(std::string_view(w).substr(0, w.size() - 5), Stress::primary) +
               "m\u02C8ente";
    const std::string normalized = normalizeLetters(w);
    std::vector<std::string> letters;
    for (const std::string_view letter : synthesis_text::characters(normalized))
        letters.emplace_back(letter);
    std::vector<Segment> segments = syllables::segments(letters);
    const auto syllables = syllables::syllabify(segments);
    if (!syllables) {
        std::string phones;
        for (const Segment& segment : segments)
            phones += segment.phone;
        return phones;
    }
    const std::size_t stressed = syllables::stressedSyllable(w, segments, *syllables);
    std::string out;
    for (std::size_t i = 0; i < syllables->size(); ++i) {
        const syllables::Syllable& syllable = (*syllables)[i];
        auto [before, from] = syllables::splitNucleus(syllable.nucleus, segments);
        std::string mark;
        if (i == stressed) {
            if (stress == Stress::primary) {
                mark = "\u02C8";
                const bool nasalCoda =
                    !syllable.coda.empty() && segments[syllable.coda.front()].phone == "n";
                const bool closed =
                    syllable.coda.size() >= 2 ||
                    (syllable.coda.size() == 1 && i + 1 < syllables->size() &&
                     !(*syllables)[i + 1].onset.empty());
                if (from == "e" && nasalCoda && closed)
                    from = "\u025B";
            } else if (stress == Stress::secondary) {
                mark = "\u02CC";
            }
        } else if (stress == Stress::primary && i % 2 == 0 && i + 1 < stressed) {
            mark = "\u02CC";
        }
        for (const std::size_t k : syllable.onset)
            out += segments[k].phone;
        out += before;
        out += mark;
        out += from;
        for (const std::size_t k : syllable.coda)
            out += segments[k].phone;
    }
    return out;
}

std::string spellAcronym(std::string_view acronym) {
    std::vector<std::string> names;
    for (const std::string_view character : synthesis_text::characters(acronym)) {
        const auto found = tables::letterNames().find(character);
        if (found != tables::letterNames().end())
            names.push_back(phonemizeWord(found->second, Stress::primary));
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += i + 1 < names.size() ? replacedMarks(names[i], "\u02C8", "\u02CC") : names[i];
    return out;
}

std::string phonemize(std::string_view text, const LexiconLookup& lexicon) {
    std::optional<char32_t> context;
    std::vector<Piece> pieces;
    for (const Item& item : items(text)) {
        if (item.kind == ItemKind::punctuation) {
            pieces.push_back({false, item.text});
            if (tables::pausePunctuation().contains(item.text))
                context.reset();
            continue;
        }
        std::string phonemes;
        bool fromLexicon = false;
        if (item.kind == ItemKind::acronym) {
            phonemes = spellAcronym(item.text);
        } else if (item.stress == Stress::primary && lexicon) {
            if (auto known = lexicon(item.text)) {
                phonemes = std::move(*known);
                fromLexicon = true;
            }
        }
        if (item.kind == ItemKind::word && !fromLexicon)
            phonemes = item.text == "y" ? "i" : phonemizeWord(item.text, item.stress);
        const std::optional<char32_t> previousContext = context;
        std::optional<char32_t> wordContext = context;
        std::string written = applyAllophones(phonemes, wordContext, fromLexicon);
        if (previousContext && !pieces.empty() && pieces.back().isWord) {
            const std::string bare = withoutStressMarks(written);
            if (!bare.empty())
                assimilate(pieces.back().text, synthesis_text::firstScalar(bare));
        }
        const std::string bare = withoutStressMarks(written);
        if (!bare.empty())
            context = synthesis_text::scalars(bare).back();
        pieces.push_back({true, std::move(written)});
    }
    return render(pieces);
}

}  // namespace korvane::speech::SpanishG2P
