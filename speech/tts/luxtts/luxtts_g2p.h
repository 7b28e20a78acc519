#pragma once

// LuxTtsG2p: the LuxTTS English text front end. normalize() rewrites a text so that the
// grapheme-to-phoneme converter never sees digits, currency signs or the listed abbreviations:
// it folds typographic and East Asian punctuation to ASCII (three dots to U+2026), expands twenty
// abbreviations standing alone in any case ("Mr" to "mister", "St" to "saint"), and then spells
// out numbers in eight passes: thousands separators dropped, pounds and dollar amounts, fractions,
// decimals, percentages, ordinals and every remaining digit run (1001 to 2999 read as years:
// "nineteen eighty-four"). Readings bring their own blanks, which are left in the text. Digit runs
// too long for 64 bits read as zero. The normaliser is pure, over patterns compiled once.
//
// A loaded converter holds the pronunciation data: the lexicon (a word and up to seven contextual
// IPA forms), the phrase rules, homograph forms, the word sets that make the next word take its
// verb, past or noun form, the capitalised words read as words and the letter names. It comes
// from two files of the package's resources: a raw-DEFLATE tab-separated lexicon and a JSON rule
// file. Built once, never changed afterwards; any thread may read it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/result.h"
#include "speech/tts/luxtts/luxtts_g2p_item.h"

namespace korvane::speech {

class LuxTtsG2p {
public:
    // One lexicon entry. `mid` is the default form (may be empty); the others, when present,
    // serve at the end of a clause run, where no stressed word follows, before a vowel, before a
    // break, at the start of a run and before "ɹ".
    struct Row {
        std::string mid;
        std::optional<std::string> final, unstr, vowel, pause, start, rvar;
        bool operator==(const Row&) const = default;
    };

    // One multi-word rule: pronunciations of the whole phrase (the cap forms when its first word
    // is capitalised), whether it matches only at the end of a run, and its words.
    struct PhraseEntry {
        std::optional<std::string> mid, midcap, final, vowel, start, startcap, rvar;
        bool atEndOnly = false;
        std::vector<std::string> flagWords;
    };

    // File names of the two pronunciation resources.
    static constexpr std::string_view lexiconResource = "luxtts_en_us_lexicon.tsv.zz";
    static constexpr std::string_view rulesResource = "luxtts_en_us_g2p_aux.json";

    // Loads the two resources from the package's resource folder; "bundled G2P resources
    // missing" when either is not there.
    static Result<LuxTtsG2p> init();
    // Loads a lexicon and a rule file. Failures are LuxTtsError::tokenizerFailed ("cannot
    // decompress lexicon: ...", "lexicon is not UTF-8", "malformed G2P aux JSON"), or the file
    // or JSON error unchanged.
    static Result<LuxTtsG2p> load(const std::filesystem::path& lexiconFile,
                                  const std::filesystem::path& rulesFile);

    // The row of `word` (U+2019 read as an apostrophe) as written, else in lower case.
    const Row* lookupRow(std::string_view word) const;

    // English text -> IPA phonemes: convert() of normalize() of the text. Clause runs are
    // separated by their marks; one space follows ",", ";" and ":". Never fails.
    std::string phonemize(std::string_view text) const;
    // The phonemes of an already normalised text.
    std::string convert(std::string_view text) const;
    // ASCII words (with apostrophes), digit runs, and every other non-blank scalar alone, with
    // their offsets in scalars.
    static std::vector<LuxTtsRawToken> tokenize(std::string_view text);

    // One pronunciation per unit of a clause run (phrases, words, compounds, literals), each
    // chosen from its position and its right-hand neighbour; `breaks` flags the items that
    // follow a quote or bracket. Empty pronunciations stay in the list.
    std::vector<std::string> convertRun(const std::vector<LuxTtsItem>& items,
                                        const std::vector<bool>& breaks) const;
    // The key of a word for the trigger sets: "won't" -> "will", "didn't" -> "did", "I" -> "i",
    // the letter "i" -> none.
    static std::optional<std::string> triggerKey(std::string_view word);
    // A phrase's form for its place: the start (capitalised or not), the end, before "ɹ" or a
    // vowel, the middle, else its words read one by one.
    std::string phrasePronunciation(const PhraseEntry& entry, const std::vector<std::string>& words,
                                    bool isEnd, bool isStart, std::optional<char32_t> next,
                                    bool breakFollows) const;
    // The homograph form the counters expect for `word`: "verb", "past", "noun" or none.
    static std::optional<std::string> formKey(std::string_view word, int verb, int verbS, int noun,
                                              int past);

    // A word outside the lexicon: a known stem with its plural or possessive ending, capitals
    // spelled, case parts ("McDonald") read one by one, else spelled.
    std::string fallbackWord(std::string_view word) const;
    // The letter names of the word's letters, the last with primary stress, the others secondary.
    std::string spellLetters(std::string_view word) const;
    // Two or more letters, all capitals, not a capitalised word read as a word.
    bool isSpelledAcronym(std::string_view word) const;
    // Parts at changes of letter case: "HTMLParser" -> "HTML", "Parser"; "iPhone" -> "i", "Phone".
    static std::vector<std::string> splitCase(std::string_view word);
    // The ending "ɪz" after a sibilant, "s" after another voiceless phoneme, else "z".
    static std::string addPluralSuffix(std::string_view pronunciation);
    // Every stress mark removed and `mark` put before the first vowel (in front without one).
    static std::string placeStress(std::string_view pronunciation, char32_t mark);
    // The first scalar that is not a stress mark.
    static std::optional<char32_t> firstPhoneme(std::string_view pronunciation);

    static std::string normalize(std::string_view text);
    // The eight number passes alone (normalize()'s last step).
    static std::string normalizeNumbers(std::string_view text);

    // "minus " for negatives; "twenty-one", "one hundred five", "one million, two hundred
    // thirty-four thousand, five hundred sixty-seven".
    static std::string cardinalWords(std::int64_t number);
    // The last word (after the last blank or "-") made ordinal: "twenty-first", "twentieth".
    static std::string ordinalWords(std::string_view words);
    // A blank, the reading of the digits (years for 1001 to 2999), a blank.
    static std::string numberReading(std::string_view digits);
    // A blank, "one half", "three quarters", "two third" ..., a blank.
    static std::string fractionReading(std::string_view numerator, std::string_view denominator);
    // The dollar reading of an amount such as "12.50", its counts still in digits.
    static std::string dollarReading(std::string_view amount);

    using WordSet = std::unordered_set<std::string>;

    std::unordered_map<std::string, Row> entries;
    // Keyed by lower-case words joined with one space.
    std::unordered_map<std::string, PhraseEntry> phrases;
    // The most words of any phrase key, at least 1.
    int maxPhraseLength = 1;
    // Word -> form name ("verb", "past", "noun") -> pronunciation.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> homographs;
    WordSet verbf, verbsf, nounf, pastf, verbextend, pauseWords, allcapsWords;
    // Lower-case letter -> the pronunciation of its name.
    std::unordered_map<std::string, std::string> letters;
};

}  // namespace korvane::speech
