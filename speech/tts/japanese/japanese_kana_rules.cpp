#include "speech/tts/japanese/japanese_kana_rules.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::JapaneseCutlet {

namespace text = synthesis_text;

namespace {

const std::unordered_map<std::string_view, std::string_view>& japaneseKanaTable() {
    static const std::unordered_map<std::string_view, std::string_view> table{
        {"ぁ", "a"},     {"あ", "a"},     {"ぃ", "i"},     {"い", "i"},     {"ぅ", "ɯ"},
        {"う", "ɯ"},     {"ぇ", "e"},     {"え", "e"},     {"ぉ", "o"},     {"お", "o"},
        {"か", "ka"},    {"が", "ɡa"},    {"き", "kʲi"},   {"ぎ", "ɡʲi"},   {"く", "kɯ"},
        {"ぐ", "ɡɯ"},    {"け", "ke"},    {"げ", "ɡe"},    {"こ", "ko"},    {"ご", "ɡo"},
        {"さ", "sa"},    {"ざ", "ʣa"},    {"し", "ɕi"},    {"じ", "ʥi"},    {"す", "sɨ"},
        {"ず", "zɨ"},    {"せ", "se"},    {"ぜ", "ʣe"},    {"そ", "so"},    {"ぞ", "ʣo"},
        {"た", "ta"},    {"だ", "da"},    {"ち", "ʨi"},    {"ぢ", "ʥi"},    {"つ", "ʦɨ"},
        {"づ", "zɨ"},    {"て", "te"},    {"で", "de"},    {"と", "to"},    {"ど", "do"},
        {"な", "na"},    {"に", "ɲi"},    {"ぬ", "nɯ"},    {"ね", "ne"},    {"の", "no"},
        {"は", "ha"},    {"ば", "ba"},    {"ぱ", "pa"},    {"ひ", "çi"},    {"び", "bʲi"},
        {"ぴ", "pʲi"},   {"ふ", "ɸɯ"},    {"ぶ", "bɯ"},    {"ぷ", "pɯ"},    {"へ", "he"},
        {"べ", "be"},    {"ぺ", "pe"},    {"ほ", "ho"},    {"ぼ", "bo"},    {"ぽ", "po"},
        {"ま", "ma"},    {"み", "mʲi"},   {"む", "mɯ"},    {"め", "me"},    {"も", "mo"},
        {"ゃ", "ja"},    {"や", "ja"},    {"ゅ", "jɯ"},    {"ゆ", "jɯ"},    {"ょ", "jo"},
        {"よ", "jo"},    {"ら", "ɾa"},    {"り", "ɾʲi"},   {"る", "ɾɯ"},    {"れ", "ɾe"},
        {"ろ", "ɾo"},    {"ゎ", "βa"},    {"わ", "βa"},    {"ゐ", "i"},     {"ゑ", "e"},
        {"を", "o"},     {"ゔ", "vɯ"},    {"ゕ", "ka"},    {"ゖ", "ke"},    {"ヷ", "va"},
        {"ヸ", "vʲi"},   {"ヹ", "ve"},    {"ヺ", "vo"},    {"いぇ", "je"},  {"うぃ", "βi"},
        {"うぇ", "βe"},  {"うぉ", "βo"},  {"きぇ", "kʲe"}, {"きゃ", "kʲa"}, {"きゅ", "kʲɨ"},
        {"きょ", "kʲo"}, {"ぎゃ", "ɡʲa"}, {"ぎゅ", "ɡʲɨ"}, {"ぎょ", "ɡʲo"}, {"くぁ", "kᵝa"},
        {"くぃ", "kᵝi"}, {"くぇ", "kᵝe"}, {"くぉ", "kᵝo"}, {"ぐぁ", "ɡᵝa"}, {"ぐぃ", "ɡᵝi"},
        {"ぐぇ", "ɡᵝe"}, {"ぐぉ", "ɡᵝo"}, {"しぇ", "ɕe"},  {"しゃ", "ɕa"},  {"しゅ", "ɕɨ"},
        {"しょ", "ɕo"},  {"じぇ", "ʥe"},  {"じゃ", "ʥa"},  {"じゅ", "ʥɨ"},  {"じょ", "ʥo"},
        {"ちぇ", "ʨe"},  {"ちゃ", "ʨa"},  {"ちゅ", "ʨɨ"},  {"ちょ", "ʨo"},  {"ぢゃ", "ʥa"},
        {"ぢゅ", "ʥɨ"},  {"ぢょ", "ʥo"},  {"つぁ", "ʦa"},  {"つぃ", "ʦʲi"}, {"つぇ", "ʦe"},
        {"つぉ", "ʦo"},  {"てぃ", "tʲi"}, {"てゅ", "tʲɨ"}, {"でぃ", "dʲi"}, {"でゅ", "dʲɨ"},
        {"とぅ", "tɯ"},  {"どぅ", "dɯ"},  {"にぇ", "ɲe"},  {"にゃ", "ɲa"},  {"にゅ", "ɲɨ"},
        {"にょ", "ɲo"},  {"ひぇ", "çe"},  {"ひゃ", "ça"},  {"ひゅ", "çɨ"},  {"ひょ", "ço"},
        {"びゃ", "bʲa"}, {"びゅ", "bʲɨ"}, {"びょ", "bʲo"}, {"ぴゃ", "pʲa"}, {"ぴゅ", "pʲɨ"},
        {"ぴょ", "pʲo"}, {"ふぁ", "ɸa"},  {"ふぃ", "ɸʲi"}, {"ふぇ", "ɸe"},  {"ふぉ", "ɸo"},
        {"ふゅ", "ɸʲɨ"}, {"ふょ", "ɸʲo"}, {"みゃ", "mʲa"}, {"みゅ", "mʲɨ"}, {"みょ", "mʲo"},
        {"りゃ", "ɾʲa"}, {"りゅ", "ɾʲɨ"}, {"りょ", "ɾʲo"}, {"ゔぁ", "va"},  {"ゔぃ", "vʲi"},
        {"ゔぇ", "ve"},  {"ゔぉ", "vo"},  {"ゔゅ", "bʲɨ"}, {"ゔょ", "bʲo"}, {"。", "."},
        {"、", ","},     {"？", "?"},     {"！", "!"},     {"「", "“"},     {"」", "”"},
        {"『", "“"},     {"』", "”"},     {"：", ":"},     {"；", ";"},     {"（", "("},
        {"）", ")"},     {"《", "("},     {"》", ")"},     {"【", "["},     {"】", "]"},
        {"・", " "},     {"，", ","},     {"～", "—"},     {"〜", "—"},     {"—", "—"},
        {"«", "“"},      {"»", "”"},      {"\u309A", ""},  {"\u3099", ""},
    };
    return table;
}

bool japaneseIsSmallKana(std::string_view letter) {
    for (const std::string_view small : {"ゃ", "ゅ", "ょ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ"}) {
        if (letter == small)
            return true;
    }
    return false;
}

std::string japaneseTableOr(std::string_view key, std::string_view otherwise) {
    const auto entry = kanaTableEntry(key);
    return std::string(entry ? *entry : otherwise);
}

// The voiced partner of a letter (か -> が), if it has one.
std::optional<std::string> japaneseVoiced(std::string_view letter) {
    static const std::vector<std::string_view> plain =
        text::characters("かきくけこさしすせそたちつてとはひふへほ");
    static const std::vector<std::string_view> voiced =
        text::characters("がぎぐげござじずぜぞだぢづでどばびぶべぼ");
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == letter)
            return std::string(voiced[i]);
    }
    return std::nullopt;
}

bool japaneseIsAscii(std::string_view character) {
    return character == "\r\n" ||
           (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80);
}

}  // namespace

std::optional<std::string_view> kanaTableEntry(std::string_view key) {
    const auto& table = japaneseKanaTable();
    if (const auto found = table.find(key); found != table.end())
        return found->second;
    return std::nullopt;
}

std::string kanaPhonemes(std::optional<std::string_view> previous, std::string_view current,
                         std::optional<std::string_view> next) {
    if (current == "ゝ" || current == "ヽ")
        return previous ? japaneseTableOr(*previous, "") : std::string();
    if (current == "ゞ" || current == "ヾ") {
        if (!previous)
            return {};
        const auto voiced = japaneseVoiced(*previous);
        return voiced ? japaneseTableOr(*voiced, "") : std::string();
    }
    if (current == "〃" || current == "々")
        return {};
    if (previous) {
        if (const auto pair = kanaTableEntry(std::string(*previous) + std::string(current)))
            return std::string(*pair);
    }
    if (next) {
        if (kanaTableEntry(std::string(current) + std::string(*next)))
            return {};
        if (japaneseIsSmallKana(*next)) {
            if (current == "っ")
                return {};
            std::vector<char32_t> own = text::scalars(japaneseTableOr(current, ""));
            if (!own.empty())
                own.pop_back();
            std::string out;
            for (const char32_t scalar : own)
                out += text::utf8(scalar);
            return out + japaneseTableOr(*next, "");
        }
    }
    if (japaneseIsSmallKana(current))
        return {};
    if (current == "ー")
        return "\u02D0";
    if (current == "っ")
        return "\u0294";
    if (current == "ん") {
        const std::string following = next ? japaneseTableOr(*next, "") : std::string();
        if (following.empty())
            return "\u0274";
        const char32_t first = text::firstScalar(following);
        if (first == U'm' || first == U'p' || first == U'b')
            return "m";
        if (first == U'k' || first == U'\u0261')
            return "\u014B";
        if (first == U'\u0272' || first == U'\u02A8' || first == U'\u02A5')
            return "\u0272";
        if (first == U'n' || first == U't' || first == U'd' || first == U'\u027E' || first == U'z')
            return "n";
        return "\u0274";
    }
    return japaneseTableOr(current, "");
}

std::string wordPhonemes(const Word& word) {
    const std::vector<std::string_view> surface = text::characters(word.surface);
    if (std::all_of(surface.begin(), surface.end(), japaneseIsAscii))
        return word.surface;
    std::string out;
    if (word.charType == 3) {
        for (const std::string_view character : surface)
            out += japaneseTableOr(character, character);
        return out;
    }
    if (word.charType == 6) {
        const std::vector<std::string_view> letters = text::characters(word.hira);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto previous = i > 0 ? std::optional(letters[i - 1]) : std::nullopt;
            const auto next = i + 1 < letters.size() ? std::optional(letters[i + 1]) : std::nullopt;
            out += kanaPhonemes(previous, letters[i], next);
        }
        return out;
    }
    return {};
}

}  // namespace korvane::speech::JapaneseCutlet
