#include "dictation/seam/insertion_seam.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "dictation/seam/internal/seam_text.h"

namespace korvane {
namespace {

using seam::Character;
using seam::Characters;
using Plan = InsertionSeam::Plan;

constexpr std::u32string_view kClosers =
    U".,;:!?\u2026)]}\u2019\u201D\u00BB\u203A%\u2030\u3002\u3001\uFF0C\uFF0E\uFF01\uFF1F\uFF1A"
    U"\uFF1B\uFF09\u300D\u300F\u3011\u3009\u300B\u30FB";
constexpr std::u32string_view kOpeners =
    U"([{\u00AB\u2039\u201C\u201E\u2018\u201A\u00BF\u00A1/\\@#$\u20AC\u00A3\u00A5\u20B9\u20BD"
    U"\u20B4\u20A9\u00A2\u20BF-\u2013\u2011_~'\u2019\u300C\u300E\uFF08\u3010\u3008\u300A";
constexpr std::u32string_view kJoiners =
    U"/\\@#_-\u2013\u2011$\u20AC\u00A3\u00A5\u20B9\u20BD\u20B4\u20A9\u00A2\u20BF";
constexpr std::u32string_view kOperators = U"+*^=<>|&";
constexpr std::u32string_view kTerminators =
    U".!?\u2026\u203C\u2049\u3002\uFF01\uFF1F\u061F\u0964\u06D4";
constexpr std::u32string_view kFrenchSpaced = U":;!?";
// The joiners and the other characters that start a list item.
constexpr std::u32string_view kListMarkers =
    U"/\\@#_-\u2013\u2011$\u20AC\u00A3\u00A5\u20B9\u20BD\u20B4\u20A9\u00A2\u20BF>*\u2022\u2014";
// Sentence ends in the stricter sense: after these a lower-case word is a new sentence for sure.
constexpr std::u32string_view kPlainSentenceEnds = U".\u2026\u3002";

constexpr std::array<std::u16string_view, 9> kPronounIForms{
    u"i", u"i'm", u"i\u2019m", u"i've", u"i\u2019ve", u"i'll", u"i\u2019ll", u"i'd", u"i\u2019d",
};
constexpr std::array<std::u16string_view, 37> kAbbreviations{
    u"mr",
    u"mrs",
    u"ms",
    u"dr",
    u"prof",
    u"st",
    u"no",
    u"nr",
    u"vs",
    u"etc",
    u"approx",
    u"fig",
    u"vol",
    u"ca",
    u"cf",
    u"ibid",
    u"al",
    u"jr",
    u"sr",
    u"inc",
    u"ltd",
    u"bzw",
    u"usw",
    u"ggf",
    u"evtl",
    u"sog",
    u"abb",
    u"dept",
    u"est",
    u"min",
    u"max",
    u"sec",
    u"pkt",
    u"\u0443\u043B",
    u"\u0441\u0442\u0440",
    u"\u0440\u0438\u0441",
    u"\u043D\u0430\u043F\u0440",
};

enum class Language { other, french, german };

Language languageOf(const std::optional<std::string>& code) {
    if (!code)
        return Language::other;
    std::string lower(*code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.starts_with("fr"))
        return Language::french;
    if (lower.starts_with("de"))
        return Language::german;
    return Language::other;
}

bool isOneOfTexts(const icu::UnicodeString& word, const auto& texts) {
    icu::UnicodeString lower(word);
    lower.toLower(icu::Locale::getRoot());
    const std::u16string_view view(lower.getBuffer(), static_cast<std::size_t>(lower.length()));
    return std::find(texts.begin(), texts.end(), view) != texts.end();
}

// The last character that is not white space (line breaks included); none when all is.
std::optional<Character> lastVisible(const Characters& text) {
    std::optional<Character> found;
    text.backward([&](Character character, int) {
        if (character.isWhitespace())
            return true;
        found.emplace(std::move(character));
        return false;
    });
    return found;
}

std::optional<Character> firstVisible(const Characters& text) {
    std::optional<Character> found;
    text.forward([&](Character character) {
        if (character.isWhitespace())
            return true;
        found.emplace(std::move(character));
        return false;
    });
    return found;
}

// The text without the white space (line breaks included) at its end.
icu::UnicodeString withoutTrailingWhitespace(const Characters& text) {
    int visibleEnd = 0;
    text.backward([&](const Character& character, int start) {
        if (character.isWhitespace())
            return true;
        visibleEnd = start + character.text().length();
        return false;
    });
    return icu::UnicodeString(text.text(), 0, visibleEnd);
}

// The white-space characters at the end that are no line breaks, counted back from the end.
int trailingHorizontalWhitespace(const Characters& text) {
    int count = 0;
    text.backward([&](const Character& character, int) {
        if (!character.isWhitespace() || character.isLineBreak())
            return false;
        ++count;
        return true;
    });
    return count;
}

// Whether the full stop that ends `trimmed` (a text without trailing white space) ends a
// sentence rather than an abbreviation, an initial or a number.
bool fullStopEndsSentence(const Characters& trimmed) {
    const auto last = trimmed.last();
    if (!last)
        return false;
    icu::UnicodeString remaining(trimmed.text(), 0,
                                 trimmed.text().length() - last->text().length());
    const Characters rest(remaining);
    const auto before = rest.last();
    if (!before || before->isNumber())
        return false;
    // The word before it: the longest run of letters, numbers and full stops at the end.
    int wordStart = remaining.length();
    int letters = 0;
    bool hasFullStop = false;
    rest.backward([&](const Character& character, int start) {
        const bool fullStop = character.is(U'.');
        if (!character.isLetter() && !character.isNumber() && !fullStop)
            return false;
        hasFullStop = hasFullStop || fullStop;
        letters += character.isLetter() ? 1 : 0;
        wordStart = start;
        return true;
    });
    if (hasFullStop || letters == 1)
        return false;
    const icu::UnicodeString word(remaining, wordStart);
    return !isOneOfTexts(word, kAbbreviations);
}

void leadingPass(const Characters& text, const std::optional<std::string>& before,
                 Language language, Plan& plan) {
    if (!before || before->empty())
        return;
    const Characters context(*before);
    const auto first = text.first();
    const auto last = context.last();
    if (!first || !last)
        return;
    const bool frenchSpaced = language == Language::french && first->isOneOf(kFrenchSpaced);
    if (last->isWhitespace()) {
        if (first->isOneOf(kClosers) && !last->isLineBreak() && !frenchSpaced)
            plan.deleteBefore = std::min(trailingHorizontalWhitespace(context), 2);
        return;
    }
    if (last->isInNoSpaceScript() || first->isInNoSpaceScript())
        return;
    if (frenchSpaced || last->is(U'\u00AB')) {
        plan.separator = InsertionSeam::Separator::narrowNoBreakSpace;
        return;
    }
    if (first->isOneOf(kClosers) || last->isOneOf(kOpeners))
        return;
    if (last->is(U'"')) {
        // A straight quote after a word closes a quotation; anywhere else it opens one.
        const auto beforeQuote = context.secondToLast();
        if (beforeQuote && (beforeQuote->isLetter() || beforeQuote->isNumber() ||
                            beforeQuote->isOneOf(kClosers))) {
            plan.separator = InsertionSeam::Separator::space;
        }
        return;
    }
    if (last->isOneOf(kOperators)) {
        plan.uncertain.insert(InsertionSeam::Decision::leading);
        return;
    }
    plan.separator = InsertionSeam::Separator::space;
}

// The case of a first word after running text: a capital that only starts a sentence in the
// dictation is lowered, and marked uncertain.
void firstWordRule(const Characters& text, Language language, Plan& plan) {
    std::vector<Character> word;
    text.forward([&](Character character) {
        const bool wordCharacter = character.isLetter() || character.isNumber();
        if (word.empty() && !wordCharacter)
            return true;
        if (!wordCharacter && !character.isOneOf(U"'\u2019-"))
            return false;
        word.push_back(std::move(character));
        return true;
    });
    if (word.empty() || !word.front().isUppercase())
        return;
    int letters = 0;
    bool allUpper = true;
    bool laterUpper = false;
    icu::UnicodeString wordText;
    for (std::size_t i = 0; i < word.size(); ++i) {
        wordText += word[i].text();
        if (!word[i].isLetter())
            continue;
        ++letters;
        const bool upper = word[i].isUppercase();
        allUpper = allUpper && upper;
        laterUpper = laterUpper || (i > 0 && upper);
    }
    if ((letters > 1 && allUpper) || laterUpper || isOneOfTexts(wordText, kPronounIForms))
        return;
    plan.uncertain.insert(InsertionSeam::Decision::firstLetter);
    if (language != Language::german)
        plan.letterCase = InsertionSeam::LetterCase::lower;
}

void firstLetterPass(const Characters& text, const std::optional<std::string>& before,
                     Language language, Plan& plan) {
    const auto first = text.first();
    if (!first || !first->isLetter() || !before)
        return;
    const Characters context(*before);
    const auto last = context.last();
    const auto prev = lastVisible(context);
    if (!last || !prev) {
        plan.letterCase = InsertionSeam::LetterCase::upper;
        return;
    }
    if (last->isLineBreak() || last->is(U'\t') ||
        (last->isWhitespace() && prev->isOneOf(kListMarkers))) {
        plan.letterCase = InsertionSeam::LetterCase::upper;
        return;
    }
    if (prev->isOneOf(kTerminators)) {
        if (!prev->is(U'.')) {
            plan.letterCase = InsertionSeam::LetterCase::upper;
            return;
        }
        const Characters trimmed(withoutTrailingWhitespace(context));
        if (fullStopEndsSentence(trimmed))
            plan.letterCase = InsertionSeam::LetterCase::upper;
        else
            plan.uncertain.insert(InsertionSeam::Decision::firstLetter);
        return;
    }
    if (prev->is(U'"'))
        return;
    if (prev->isOneOf(kOpeners)) {
        if (!last->isWhitespace() && prev->isOneOf(kJoiners))
            firstWordRule(text, language, plan);
        else if (prev->isOneOf(U"'\u2019"))
            plan.uncertain.insert(InsertionSeam::Decision::firstLetter);
        return;
    }
    firstWordRule(text, language, plan);
}

void terminatorPass(const Characters& text, const std::optional<std::string>& after,
                    Language language, Plan& plan) {
    if (!after)
        return;
    const Characters context(*after);
    auto end = text.last();
    if (!end)
        return;
    const auto next = context.first();
    const auto nextVisible = firstVisible(context);
    if (end->isOneOf(kTerminators) && nextVisible) {
        if (*nextVisible == *end) {
            plan.terminator = InsertionSeam::TerminatorAction::drop;
        } else if (nextVisible->isOneOf(kTerminators) || nextVisible->isLowercase()) {
            plan.terminator = InsertionSeam::TerminatorAction::drop;
            if (!end->isOneOf(kPlainSentenceEnds))
                plan.uncertain.insert(InsertionSeam::Decision::terminator);
        } else if (nextVisible->isNumber()) {
            plan.uncertain.insert(InsertionSeam::Decision::terminator);
        }
    }
    if (plan.terminator == InsertionSeam::TerminatorAction::drop) {
        if (auto secondToLast = text.secondToLast())
            end = std::move(secondToLast);
    }
    if (!next || next->isWhitespace() || next->isInNoSpaceScript() || end->isInNoSpaceScript())
        return;
    if (language == Language::french && (next->isOneOf(kFrenchSpaced) || next->is(U'\u00BB'))) {
        plan.trailingSeparator = InsertionSeam::Separator::narrowNoBreakSpace;
    } else if (next->isOneOf(kClosers) || next->is(U'"') || next->is(U'\'') ||
               end->isOneOf(kOpeners) || end->isOneOf(kOperators)) {
        plan.trailingSeparator = InsertionSeam::Separator::none;
    } else {
        plan.trailingSeparator = InsertionSeam::Separator::space;
    }
}

}  // namespace

InsertionSeam::Plan InsertionSeam::decide(std::string_view text, const CaretContext& context) {
    Plan plan;
    if (text.empty())
        return plan;
    const Characters characters(text);
    const auto language = languageOf(context.language);
    leadingPass(characters, context.before, language, plan);
    firstLetterPass(characters, context.before, language, plan);
    terminatorPass(characters, context.after, language, plan);
    return plan;
}

bool InsertionSeam::isTerminator(std::string_view character) {
    const Characters characters(character);
    const auto first = characters.first();
    return first && !characters.secondToLast() && first->isOneOf(kTerminators);
}

std::string_view InsertionSeam::text(Separator separator) {
    switch (separator) {
        case Separator::none:
            return "";
        case Separator::space:
            return " ";
        case Separator::narrowNoBreakSpace:
            return "\u202F";
    }
    return "";
}

std::string_view rawValue(InsertionSeam::Decision decision) {
    switch (decision) {
        case InsertionSeam::Decision::leading:
            return "leading";
        case InsertionSeam::Decision::firstLetter:
            return "firstLetter";
        case InsertionSeam::Decision::terminator:
            return "terminator";
    }
    return "leading";
}

std::string_view separatorName(InsertionSeam::Separator separator) {
    switch (separator) {
        case InsertionSeam::Separator::none:
            return "none";
        case InsertionSeam::Separator::space:
            return "space";
        case InsertionSeam::Separator::narrowNoBreakSpace:
            return "narrowNoBreakSpace";
    }
    return "none";
}

std::string_view letterCaseName(InsertionSeam::LetterCase letterCase) {
    switch (letterCase) {
        case InsertionSeam::LetterCase::keep:
            return "keep";
        case InsertionSeam::LetterCase::upper:
            return "upper";
        case InsertionSeam::LetterCase::lower:
            return "lower";
    }
    return "keep";
}

std::string_view terminatorName(InsertionSeam::TerminatorAction action) {
    return action == InsertionSeam::TerminatorAction::drop ? "drop" : "keep";
}

std::optional<InsertionSeam::Decision> seamDecisionFromRawValue(std::string_view text) {
    for (auto decision : {InsertionSeam::Decision::leading, InsertionSeam::Decision::firstLetter,
                          InsertionSeam::Decision::terminator}) {
        if (rawValue(decision) == text)
            return decision;
    }
    return std::nullopt;
}

}  // namespace korvane
