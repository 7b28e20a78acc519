#include "speech/tts/mandarin/mandarin_g2p.h"

#include <map>
#include <variant>
#include <vector>

#include "core/text/unicode_text.h"
#include "speech/app_logger.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/mandarin/mandarin_bopomofo_map.h"
#include "speech/tts/mandarin/mandarin_g2pw_model.h"
#include "speech/tts/mandarin/mandarin_number_normalizer.h"
#include "speech/tts/mandarin/mandarin_polyphone_catalog.h"
#include "speech/tts/mandarin/mandarin_tone_sandhi.h"

namespace korvane::speech {

namespace {

using MandarinSyllable = MandarinPinyinNormalizer::Syllable;

const AppLogger& mandarinLogger() {
    static const AppLogger shared("MandarinG2P");
    return shared;
}

// One piece of the segmented text.
struct MandarinSegment {
    enum class Kind { pinyin, syllables, punctuation, literal, bopomofoOverride };
    Kind kind = Kind::literal;
    std::vector<std::string> readings;
    std::vector<MandarinSyllable> syllables;
    std::string text;
};

struct MandarinPolyphoneTarget {
    std::size_t segmentIdx = 0;
    std::size_t charPos = 0;
};

Error mandarinFailed(std::string message) {
    return KokoroAneError::inputProcessingFailed(message).toError();
}

class MandarinSegmenter {
public:
    MandarinSegmenter(const MandarinG2P& g2p, const std::vector<std::string_view>& characters)
        : g2p_(g2p), characters_(characters) {}

    void run() {
        const MandarinPinyinDict& dict = *g2p_.dict;
        const std::size_t window = std::max<std::size_t>(dict.maxPhraseCharCount, 2);
        std::size_t i = 0;
        std::string key;
        while (i < characters_.size()) {
            const std::string_view c = characters_[i];
            if (MandarinBopomofoMap::punctuation().contains(c)) {
                flushRun();
                flushLiteral();
                segments.push_back({MandarinSegment::Kind::punctuation, {}, {}, std::string(c)});
                ++i;
                continue;
            }
            if (synthesis_text::firstScalar(c) < 0x80) {
                flushRun();
                literal_ += c;
                ++i;
                continue;
            }
            if (const auto match = g2p_.customLexicon.longestMatch(characters_, i)) {
                flushRun();
                flushLiteral();
                appendCustomTokens(*match->second);
                i += match->first;
                continue;
            }
            const std::size_t left = characters_.size() - i;
            bool matched = false;
            if (left >= 2) {
                for (std::size_t m = std::min(left, window); m >= 2 && !matched; --m) {
                    key.clear();
                    for (std::size_t k = i; k < i + m; ++k)
                        key += characters_[k];
                    if (const auto found = dict.phrases.find(key); found != dict.phrases.end()) {
                        flushRun();
                        flushLiteral();
                        segments.push_back({MandarinSegment::Kind::pinyin, found->second, {}, {}});
                        i += m;
                        matched = true;
                    }
                }
            }
            if (matched)
                continue;
            if (run_.empty())
                runStart_ = i;
            run_ += c;
            ++i;
        }
        flushRun();
        flushLiteral();
    }

    std::vector<MandarinSegment> segments;
    std::vector<MandarinPolyphoneTarget> targets;

private:
    void flushLiteral() {
        if (literal_.empty())
            return;
        segments.push_back({MandarinSegment::Kind::literal, {}, {}, std::move(literal_)});
        literal_.clear();
    }

    void flushRun() {
        if (run_.empty())
            return;
        flushLiteral();
        std::vector<std::string> words;
        if (g2p_.jiebaHmm) {
            words = g2p_.jiebaHmm->cut(run_);
        } else {
            for (const std::string_view character : synthesis_text::characters(run_))
                words.emplace_back(character);
        }
        const MandarinPinyinDict& dict = *g2p_.dict;
        std::size_t position = runStart_;
        for (const std::string& word : words) {
            const auto wordCharacters = synthesis_text::characters(word);
            if (wordCharacters.size() > 1) {
                if (const auto found = dict.phrases.find(word); found != dict.phrases.end()) {
                    segments.push_back({MandarinSegment::Kind::pinyin, found->second, {}, {}});
                    position += wordCharacters.size();
                    continue;
                }
            }
            for (const std::string_view character : wordCharacters) {
                const auto found = dict.singles.find(synthesis_text::firstScalar(character));
                if (found != dict.singles.end() && !found->second.empty()) {
                    if (found->second.size() > 1)
                        targets.push_back({segments.size(), position});
                    segments.push_back(
                        {MandarinSegment::Kind::pinyin, {found->second.front()}, {}, {}});
                } else {
                    segments.push_back(
                        {MandarinSegment::Kind::literal, {}, {}, std::string(character)});
                }
                ++position;
            }
        }
        run_.clear();
    }

    void appendCustomTokens(const std::vector<MandarinCustomLexicon::Token>& tokens) {
        std::vector<MandarinSyllable> syllables;
        std::string raw;
        for (const auto& token : tokens) {
            if (token.isSyllable()) {
                if (!raw.empty()) {
                    segments.push_back({MandarinSegment::Kind::literal, {}, {}, std::move(raw)});
                    raw.clear();
                }
                syllables.push_back(std::get<MandarinSyllable>(token.value));
            } else {
                if (!syllables.empty()) {
                    segments.push_back(
                        {MandarinSegment::Kind::syllables, {}, std::move(syllables), {}});
                    syllables.clear();
                }
                raw += std::get<std::string>(token.value);
            }
        }
        if (!syllables.empty())
            segments.push_back({MandarinSegment::Kind::syllables, {}, std::move(syllables), {}});
        if (!raw.empty())
            segments.push_back({MandarinSegment::Kind::literal, {}, {}, std::move(raw)});
    }

    const MandarinG2P& g2p_;
    const std::vector<std::string_view>& characters_;
    std::string literal_;
    std::string run_;
    std::size_t runStart_ = 0;
};

void emitMandarinSyllables(std::vector<MandarinSyllable>& buffer, std::string& output) {
    if (buffer.empty())
        return;
    MandarinErhua::merge(buffer);
    MandarinToneSandhi::apply(buffer);
    for (const MandarinSyllable& syllable : buffer) {
        if (const auto encoded =
                MandarinBopomofoMap::encode(syllable.base, syllable.tone, syllable.erhua)) {
            output += *encoded;
        } else {
            mandarinLogger().warning("Mandarin G2P dropped untranslatable syllable '{}{}'",
                                     privateValue(syllable.base), syllable.tone);
        }
    }
    buffer.clear();
}

}  // namespace

bool MandarinG2P::containsHan(std::string_view text) {
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        if ((scalar >= 0x4E00 && scalar <= 0x9FFF) || (scalar >= 0x3400 && scalar <= 0x4DBF) ||
            (scalar >= 0xF900 && scalar <= 0xFAFF) || (scalar >= 0x20000 && scalar <= 0x2FA1F) ||
            (scalar >= 0x30000 && scalar <= 0x3134F) || scalar == 0x3007)
            return true;
    }
    return false;
}

std::string MandarinG2P::normalizePunctuation(std::string_view text) {
    static const std::map<std::string, std::string, std::less<>> replacements{
        {"\uFF0C", ","},      {"\u3001", ","},     {"\u3002", "."},      {"\uFF01", "!"},
        {"\uFF1F", "?"},      {"\uFF1B", ";"},     {"\uFF1A", ":"},      {"\uFF08", "("},
        {"\uFF09", ")"},      {"\uFF0F", "/"},     {"\u300C", "\u201C"}, {"\u300E", "\u201C"},
        {"\u300D", "\u201D"}, {"\u300F", "\u201D"}};
    std::string out;
    bool inBlank = false;
    for (const std::string_view character : synthesis_text::characters(text)) {
        if (isWhitespaceOrNewline(synthesis_text::firstScalar(character))) {
            if (!inBlank && !out.empty())
                out += ' ';
            inBlank = true;
            continue;
        }
        inBlank = false;
        const auto found = replacements.find(character);
        out += found != replacements.end() ? std::string_view(found->second) : character;
    }
    return trimmedWhitespace(out);
}

Result<std::string> MandarinG2P::phonemize(std::string_view text) const {
    const std::string normalized = normalizePunctuation(MandarinNumberNormalizer::normalize(text));
    if (normalized.empty())
        return fail(mandarinFailed("(empty input)"));
    const std::vector<std::string_view> characters = synthesis_text::characters(normalized);
    MandarinSegmenter segmenter(*this, characters);
    segmenter.run();
    std::vector<MandarinSegment>& segments = segmenter.segments;

    if (g2pw && !segmenter.targets.empty()) {
        std::vector<std::string> sentence(characters.begin(), characters.end());
        std::vector<std::int64_t> positions;
        for (const auto& target : segmenter.targets)
            positions.push_back(static_cast<std::int64_t>(target.charPos));
        auto predicted = g2pw->predict(sentence, positions);
        if (predicted) {
            for (const auto& target : segmenter.targets) {
                const auto found = predicted->find(target.charPos);
                if (found == predicted->end())
                    continue;
                segments[target.segmentIdx] = {
                    MandarinSegment::Kind::bopomofoOverride,
                    {},
                    {},
                    MandarinPolyphoneCatalog::toneNumbered(found->second)};
            }
        } else {
            mandarinLogger().warning(
                "g2pW disambiguation failed ({}) \u2014 falling back to dict pick",
                privateValue(predicted.error().message));
        }
    }

    std::string output;
    std::vector<MandarinSyllable> buffer;
    for (const MandarinSegment& segment : segments) {
        switch (segment.kind) {
            case MandarinSegment::Kind::pinyin:
                for (const std::string& reading : segment.readings)
                    buffer.push_back(MandarinPinyinNormalizer::parseToneMarked(reading));
                break;
            case MandarinSegment::Kind::syllables:
                buffer.insert(buffer.end(), segment.syllables.begin(), segment.syllables.end());
                break;
            default:
                emitMandarinSyllables(buffer, output);
                output += segment.text;
                break;
        }
    }
    emitMandarinSyllables(buffer, output);
    if (output.empty())
        return fail(mandarinFailed("Mandarin G2P produced no phonemes for input '" +
                                   std::string(text) + "'"));
    return output;
}

}  // namespace korvane::speech
