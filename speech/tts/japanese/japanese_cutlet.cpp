#include "speech/tts/japanese/japanese_cutlet.h"

#include <unicode/uchar.h>

#include <unordered_map>

#include "core/text/text_normalize.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/japanese/japanese_tokenizer.h"

namespace korvane::speech::JapaneseCutlet {

namespace text = synthesis_text;

namespace {

bool japaneseIsDecimal(char32_t scalar) {
    return u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE) == U_NT_DECIMAL;
}

bool japaneseIsDecimalCharacter(std::string_view character) {
    const std::vector<char32_t> scalars = text::scalars(character);
    return scalars.size() == 1 && japaneseIsDecimal(scalars[0]);
}

std::string_view japaneseDigit(char digit) {
    static constexpr std::string_view readings[] = {"ゼロ", "いち", "に",   "さん", "よん",
                                                    "ご",   "ろく", "なな", "はち", "きゅう"};
    return readings[digit - '0'];
}

std::string japaneseTwoDigits(char x, char y) {
    if (x == '0')
        return std::string(japaneseDigit(y));
    if (x == '1')
        return y == '0' ? "じゅう" : "じゅう" + std::string(japaneseDigit(y));
    if (y == '0')
        return std::string(japaneseDigit(x)) + "じゅう";
    return std::string(japaneseDigit(x)) + "じゅう" + std::string(japaneseDigit(y));
}

std::string japaneseThreeDigits(std::string_view d) {
    std::string out;
    switch (d[0]) {
        case '1':
            out = "ひゃく";
            break;
        case '3':
            out = "さんびゃく";
            break;
        case '6':
            out = "ろっぴゃく";
            break;
        case '8':
            out = "はっぴゃく";
            break;
        default:
            out = std::string(japaneseDigit(d[0])) + "ひゃく";
    }
    if (d[1] == '0' && d[2] == '0')
        return out;
    if (d[1] != '0')
        return out + japaneseTwoDigits(d[1], d[2]);
    return out + std::string(japaneseDigit(d[2]));
}

std::string japaneseShort(std::string_view digits, bool withinLarger);

// Four digits, standalone or as a group of a larger number.
std::string japaneseFourDigits(std::string_view d, bool withinLarger) {
    if (d == "0000")
        return {};
    if (d[0] == '0') {
        const std::size_t first = d.find_first_not_of('0');
        return japaneseShort(d.substr(first), withinLarger);
    }
    std::string out;
    switch (d[0]) {
        case '1':
            out = withinLarger ? "いっせん" : "せん";
            break;
        case '3':
            out = "さんぜん";
            break;
        case '8':
            out = "はっせん";
            break;
        default:
            out = std::string(japaneseDigit(d[0])) + "せん";
    }
    if (d.substr(1) == "000")
        return out;
    if (d[1] == '0')
        return out + japaneseTwoDigits(d[2], d[3]);
    return out + japaneseThreeDigits(d.substr(1));
}

// One to four digits without leading zeros (one zero alone allowed).
std::string japaneseShort(std::string_view digits, bool withinLarger) {
    switch (digits.size()) {
        case 1:
            return std::string(japaneseDigit(digits[0]));
        case 2:
            return japaneseTwoDigits(digits[0], digits[1]);
        case 3:
            return japaneseThreeDigits(digits);
        default:
            return japaneseFourDigits(digits, withinLarger);
    }
}

bool japaneseIsOpening(const Word& word, std::string_view phonemes) {
    return word.surface == "「" || word.surface == "『" || word.surface == "«" || phonemes == "(" ||
           phonemes == "[";
}

bool japaneseIsClosing(const Word& word, std::string_view phonemes) {
    if (word.surface == "」" || word.surface == "』" || word.surface == "»")
        return true;
    for (const std::string_view mark : {"]", ")", ".", ",", "?", "!", ":"}) {
        if (phonemes == mark)
            return true;
    }
    return false;
}

const std::unordered_map<std::string_view, std::string_view>& japaneseSmallKatakana() {
    static const std::unordered_map<std::string_view, std::string_view> map{
        {"ㇰ", "ク"}, {"ㇱ", "シ"}, {"ㇲ", "ス"}, {"ㇳ", "ト"}, {"ㇴ", "ヌ"}, {"ㇵ", "ハ"},
        {"ㇶ", "ヒ"}, {"ㇷ", "フ"}, {"ㇸ", "ヘ"}, {"ㇹ", "ホ"}, {"ㇺ", "ム"}, {"ㇻ", "ラ"},
        {"ㇼ", "リ"}, {"ㇽ", "ル"}, {"ㇾ", "レ"}, {"ㇿ", "ロ"}};
    return map;
}

}  // namespace

std::string readNumber(std::string_view digits) {
    if (digits.size() > 9) {
        std::string out;
        for (const char digit : digits)
            out += japaneseDigit(digit);
        return out;
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::string_view d =
        first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
    if (d.size() <= 4)
        return japaneseShort(d, false);
    if (d.size() <= 8) {
        const std::string_view lead = d.substr(0, d.size() - 4);
        return japaneseShort(lead, true) + "まん" +
               japaneseFourDigits(d.substr(d.size() - 4), true);
    }
    std::string out = std::string(japaneseDigit(d[0])) + "おく";
    const std::string_view middle = d.substr(1, 4);
    if (middle != "0000")
        out += japaneseFourDigits(middle, true) + "まん";
    return out + japaneseFourDigits(d.substr(5), true);
}

std::string normalize(std::string_view input) {
    const std::vector<std::string_view> characters = text::characters(input);
    std::string mapped;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if ((character == "〜" || character == "～") && i + 1 < characters.size() &&
            japaneseIsDecimalCharacter(characters[i + 1])) {
            mapped += "から";
        } else if (const auto small = japaneseSmallKatakana().find(character);
                   small != japaneseSmallKatakana().end()) {
            mapped += small->second;
        } else {
            mapped += character;
        }
    }
    const std::string composed = normalizeText(mapped, NormalizationForm::Nfkc);
    std::string out;
    std::string run;
    for (const char c : composed) {
        if (c >= '0' && c <= '9') {
            run += c;
            continue;
        }
        if (!run.empty()) {
            out += " " + readNumber(run);
            run.clear();
        }
        out += c;
    }
    if (!run.empty())
        out += " " + readNumber(run);
    return out;
}

std::string toHiragana(std::string_view input) {
    std::string out;
    for (const char32_t scalar : text::scalars(input))
        out += text::utf8(scalar >= 0x30A1 && scalar <= 0x30F6 ? scalar - 0x60 : scalar);
    return out;
}

std::vector<Token> join(const std::vector<Word>& words, const WordList& dictionaryWords) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < words.size()) {
        std::size_t run = i + 1;
        while (run < words.size() && words[run].charType == words[i].charType)
            ++run;
        std::size_t end = i + 1;
        for (std::size_t candidate = run; candidate > i + 1; --candidate) {
            std::string joined;
            for (std::size_t k = i; k < candidate; ++k)
                joined += words[k].surface;
            if (dictionaryWords.contains(joined)) {
                end = candidate;
                break;
            }
        }
        Word merged{std::string(), std::string(), words[i].charType};
        for (std::size_t k = i; k < end; ++k) {
            merged.surface += words[k].surface;
            merged.hira += words[k].hira;
        }
        i = end;

        std::string phonemes = wordPhonemes(merged);
        Token token{phonemes, true};
        if (japaneseIsOpening(merged, phonemes)) {
            if (!tokens.empty())
                tokens.back().space = true;
            token.space = false;
        } else if (japaneseIsClosing(merged, phonemes)) {
            if (!tokens.empty())
                tokens.back().space = false;
            token.space = true;
        } else {
            token.space = phonemes != " ";
        }
        tokens.push_back(std::move(token));
    }
    for (Token& token : tokens)
        token.surface = text::replacedEvery(token.surface, "っ", "");
    return tokens;
}

std::string fixGlottalStopSpacing(std::string_view input) {
    const std::vector<std::string_view> characters = text::characters(input);
    std::string out;
    const auto isMark = [](std::string_view c) {
        for (const std::string_view mark :
             {"!", "\"", ",", ".", ":", ";", "?", "»", "—", "…", "”"}) {
            if (c == mark)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        if (c != " ") {
            out += c;
            continue;
        }
        const bool hasPrevious = i > 0;
        const bool hasNext = i + 1 < characters.size();
        if (hasNext && characters[i + 1] == "ʔ" && hasPrevious && !isMark(characters[i - 1]))
            continue;
        if (hasPrevious && characters[i - 1] == "ʔ" &&
            (!hasNext ||
             (characters[i + 1] != "\"" && characters[i + 1] != "«" && characters[i + 1] != "“")))
            continue;
        out += c;
    }
    return out;
}

std::string normalizeHalfWidthKatakana(std::string_view input) {
    const std::vector<char32_t> scalars = text::scalars(input);
    std::string out;
    std::string pending;
    const auto flush = [&] {
        if (!pending.empty())
            out += normalizeText(pending, NormalizationForm::Nfkc);
        pending.clear();
    };
    for (std::size_t i = 0; i < scalars.size(); ++i) {
        const char32_t scalar = scalars[i];
        if (scalar >= 0xFF61 && scalar <= 0xFF9F) {
            pending += text::utf8(scalar);
            continue;
        }
        flush();
        if (scalar == 0xFF5E && i + 1 < scalars.size() && japaneseIsDecimal(scalars[i + 1]))
            out += "〜";
        else
            out += text::utf8(scalar);
    }
    flush();
    return out;
}

std::string phonemes(std::string_view input, const JapaneseTokenizer& tokenizer,
                     const WordList& dictionaryWords) {
    if (input.empty())
        return {};
    std::vector<Word> words;
    for (const JapaneseTokenizer::Word& word : tokenizer.tokenize(normalize(input))) {
        const std::string& reading =
            !word.pron.empty() ? word.pron : (!word.kana.empty() ? word.kana : word.surface);
        const std::int64_t charType = word.isUnknown && word.charType != 7 ? word.charType : 6;
        words.push_back({word.surface, toHiragana(reading), charType});
    }
    std::string joined;
    for (const Token& token : join(words, dictionaryWords))
        joined += token.surface + (token.space ? " " : "");
    std::string spaced;
    for (const std::string_view piece : text::splitDroppingEmpty(joined, ' ')) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += piece;
    }
    spaced = text::replacedEvery(spaced, "(", "«");
    spaced = text::replacedEvery(spaced, ")", "»");
    return fixGlottalStopSpacing(spaced);
}

}  // namespace korvane::speech::JapaneseCutlet
