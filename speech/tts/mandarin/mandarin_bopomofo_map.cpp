#include "speech/tts/mandarin/mandarin_bopomofo_map.h"

#include <array>
#include <map>
#include <utility>

namespace korvane::speech::MandarinBopomofoMap {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const Table& initials() {
    static const Table table{{"b", "\u3105"},  {"p", "\u3106"}, {"m", "\u3107"},  {"f", "\u3108"},
                             {"d", "\u3109"},  {"t", "\u310A"}, {"n", "\u310B"},  {"l", "\u310C"},
                             {"g", "\u310D"},  {"k", "\u310E"}, {"h", "\u310F"},  {"j", "\u3110"},
                             {"q", "\u3111"},  {"x", "\u3112"}, {"zh", "\u3113"}, {"ch", "\u3114"},
                             {"sh", "\u3115"}, {"r", "\u3116"}, {"z", "\u3117"},  {"c", "\u3118"},
                             {"s", "\u3119"}};
    return table;
}

constexpr std::array<std::string_view, 21> kInitialOrder{"zh", "ch", "sh", "b", "p", "m", "f",
                                                         "d",  "t",  "n",  "l", "g", "k", "h",
                                                         "j",  "q",  "x",  "r", "z", "c", "s"};

const Table& finals() {
    static const Table table{
        {"a", "\u311A"},   {"o", "\u311B"},    {"e", "\u311C"},    {"ie", "\u311D"},
        {"ai", "\u311E"},  {"ei", "\u311F"},   {"ao", "\u3120"},   {"ou", "\u3121"},
        {"an", "\u3122"},  {"en", "\u3123"},   {"ang", "\u3124"},  {"eng", "\u3125"},
        {"er", "\u3126"},  {"i", "\u3127"},    {"u", "\u3128"},    {"v", "\u3129"},
        {"ii", "\u312D"},  {"iii", "\u5341"},  {"ve", "\u6708"},   {"ia", "\u538B"},
        {"ian", "\u8A00"}, {"iang", "\u9633"}, {"iao", "\u8981"},  {"in", "\u9634"},
        {"ing", "\u5E94"}, {"iong", "\u7528"}, {"iou", "\u53C8"},  {"ong", "\u4E2D"},
        {"ua", "\u7A75"},  {"uai", "\u5916"},  {"uan", "\u4E07"},  {"uang", "\u738B"},
        {"uei", "\u4E3A"}, {"uen", "\u6587"},  {"ueng", "\u74EE"}, {"uo", "\u6211"},
        {"van", "\u5143"}, {"vn", "\u4E91"}};
    return table;
}

const Table& yAndWForms() {
    static const Table table{{"yi", "i"},     {"ya", "ia"},     {"ye", "ie"},     {"yao", "iao"},
                             {"you", "iou"},  {"yan", "ian"},   {"yin", "in"},    {"yang", "iang"},
                             {"ying", "ing"}, {"yong", "iong"}, {"wu", "u"},      {"wa", "ua"},
                             {"wo", "uo"},    {"wai", "uai"},   {"wei", "uei"},   {"wan", "uan"},
                             {"wen", "uen"},  {"wang", "uang"}, {"weng", "ueng"}, {"yu", "v"},
                             {"yue", "ve"},   {"yuan", "van"},  {"yun", "vn"}};
    return table;
}

}  // namespace

std::optional<std::string> encode(std::string_view base, int tone, bool erhua) {
    if (base.empty())
        return std::nullopt;
    std::string syllable(base);
    if (const auto form = yAndWForms().find(syllable); form != yAndWForms().end())
        syllable = form->second;
    std::string initial;
    for (const std::string_view candidate : kInitialOrder) {
        if (syllable.starts_with(candidate)) {
            initial = candidate;
            break;
        }
    }
    std::string final = syllable.substr(initial.size());
    if (final == "i") {
        if (initial == "z" || initial == "c" || initial == "s")
            final = "ii";
        else if (initial == "zh" || initial == "ch" || initial == "sh" || initial == "r")
            final = "iii";
    }
    if ((initial == "j" || initial == "q" || initial == "x") && final.starts_with('u'))
        final[0] = 'v';
    std::string out;
    if (!initial.empty()) {
        if (final == "ui")
            final = "uei";
        else if (final == "un")
            final = "uen";
        else if (final == "iu")
            final = "iou";
        const auto symbol = initials().find(initial);
        if (symbol == initials().end())
            return std::nullopt;
        out += symbol->second;
    }
    if (!final.empty()) {
        const auto symbol = finals().find(final);
        if (symbol == finals().end())
            return std::nullopt;
        out += symbol->second;
    }
    if (erhua)
        out += "\u3126";
    if (tone >= 1 && tone <= 5)
        out += static_cast<char>('0' + tone);
    if (out.empty())
        return std::nullopt;
    return out;
}

const std::set<std::string, std::less<>>& punctuation() {
    static const std::set<std::string, std::less<>> marks{";", ":", ",",      ".",      "!",
                                                          "?", "/", "\u2014", "\u2026", "\"",
                                                          "(", ")", "\u201C", "\u201D", " "};
    return marks;
}

}  // namespace korvane::speech::MandarinBopomofoMap
