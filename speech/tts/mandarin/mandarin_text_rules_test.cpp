#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "speech/tts/mandarin/mandarin_bopomofo_map.h"
#include "speech/tts/mandarin/mandarin_number_normalizer.h"
#include "speech/tts/mandarin/mandarin_pinyin_normalizer.h"
#include "speech/tts/mandarin/mandarin_tone_sandhi.h"

namespace korvane::speech {
namespace {

using Syllable = MandarinPinyinNormalizer::Syllable;

TEST(MandarinPinyinNormalizerTest, ReadsToneMarksAndToneDigits) {
    const std::pair<const char*, Syllable> marked[] = {
        {"zh\u014Dng", {"zhong", 1}}, {"l\u01DC", {"lv", 4}},
        {"l\u00FC", {"lv", 5}},       {"ma", {"ma", 5}},
        {"\u0144", {"n", 2}},         {"Zh\u014Dng", {"Zhong", 1}}};
    for (const auto& [in, out] : marked)
        EXPECT_EQ(MandarinPinyinNormalizer::parseToneMarked(in), out) << in;
    const std::pair<const char*, std::optional<Syllable>> numbered[] = {
        {"zi4", Syllable{"zi", 4}}, {"Zi4", Syllable{"zi", 4}}, {"n\u00FC3", Syllable{"nv", 3}},
        {"nv3", Syllable{"nv", 3}}, {"ma5", Syllable{"ma", 5}}, {"zi", std::nullopt},
        {"zi0", std::nullopt},      {"zi6", std::nullopt},      {"4", std::nullopt},
        {"z\u01D0", std::nullopt},  {"zi-4", std::nullopt},     {"", std::nullopt}};
    for (const auto& [in, out] : numbered)
        EXPECT_EQ(MandarinPinyinNormalizer::parseNumbered(in), out) << in;
}

TEST(MandarinBopomofoMapTest, WritesSyllablesInKokoroSymbols) {
    struct Case {
        const char* base;
        int tone;
        bool erhua;
        std::optional<std::string> out;
    };
    for (const Case& c : std::initializer_list<Case>{{"zhong", 1, false, "\u3113\u4E2D1"},
                                                     {"lv", 4, false, "\u310C\u31294"},
                                                     {"ma", 5, false, "\u3107\u311A5"},
                                                     {"zi", 4, false, "\u3117\u312D4"},
                                                     {"shi", 4, false, "\u3115\u53414"},
                                                     {"ri", 4, false, "\u3116\u53414"},
                                                     {"you", 3, false, "\u53C83"},
                                                     {"yi", 1, false, "\u31271"},
                                                     {"ye", 4, false, "\u311D4"},
                                                     {"wei", 4, false, "\u4E3A4"},
                                                     {"yuan", 2, false, "\u51432"},
                                                     {"gui", 4, false, "\u310D\u4E3A4"},
                                                     {"dun", 4, false, "\u3109\u65874"},
                                                     {"liu", 2, false, "\u310C\u53C82"},
                                                     {"jue", 2, false, "\u3110\u67082"},
                                                     {"qu", 4, false, "\u3111\u31294"},
                                                     {"xiong", 2, false, "\u3112\u75282"},
                                                     {"er", 2, false, "\u31262"},
                                                     {"hua", 1, true, "\u310F\u7A75\u31261"},
                                                     {"n", 4, false, "\u310B4"},
                                                     {"m", 2, false, "\u31072"},
                                                     {"ma", 0, false, "\u3107\u311A"},
                                                     {"ng", 5, false, std::nullopt},
                                                     {"hm", 5, false, std::nullopt},
                                                     {"huar", 1, false, std::nullopt},
                                                     {"Zhong", 1, false, std::nullopt},
                                                     {"", 1, false, std::nullopt}}) {
        EXPECT_EQ(MandarinBopomofoMap::encode(c.base, c.tone, c.erhua), c.out) << c.base;
    }
}

MandarinSyllables syllables(std::initializer_list<std::pair<const char*, int>> list) {
    MandarinSyllables out;
    for (const auto& [base, tone] : list)
        out.push_back({base, tone});
    return out;
}

TEST(MandarinToneSandhiTest, MergesErhuaAndChangesTones) {
    auto merged = syllables({{"hua", 1}, {"er", 5}});
    MandarinErhua::merge(merged);
    EXPECT_EQ(merged, (MandarinSyllables{{"hua", 1, true}}));
    auto keepsTone = syllables({{"nv", 3}, {"er", 2}});
    MandarinErhua::merge(keepsTone);
    EXPECT_EQ(keepsTone, (MandarinSyllables{{"nv", 3, true}}));
    auto twoEr = syllables({{"er", 2}, {"er", 5}});
    MandarinErhua::merge(twoEr);
    EXPECT_EQ(twoEr, syllables({{"er", 2}, {"er", 5}}));
    auto three = syllables({{"na", 3}, {"er", 5}, {"er", 2}});
    MandarinErhua::merge(three);
    EXPECT_EQ(three, (MandarinSyllables{{"na", 3, true}, {"er", 2}}));

    struct Case {
        MandarinSyllables in;
        std::vector<int> tones;
    };
    for (const Case& c :
         std::initializer_list<Case>{{syllables({{"bu", 4}, {"shi", 4}}), {2, 4}},
                                     {syllables({{"bu", 4}, {"hao", 3}}), {4, 3}},
                                     {syllables({{"yi", 1}, {"tian", 1}}), {4, 1}},
                                     {syllables({{"yi", 1}, {"ding", 4}}), {2, 4}},
                                     {syllables({{"yi", 1}, {"ge", 5}}), {1, 5}},
                                     {syllables({{"ni", 3}, {"hao", 3}}), {2, 3}},
                                     {syllables({{"zhan", 3}, {"lan", 3}, {"guan", 3}}), {2, 2, 3}},
                                     {syllables({{"yi", 1}, {"wan", 3}, {"shui", 3}}), {4, 2, 3}},
                                     {syllables({{"hao", 3}}), {3}}}) {
        auto changed = c.in;
        MandarinToneSandhi::apply(changed);
        std::vector<int> tones;
        for (const auto& syllable : changed)
            tones.push_back(syllable.tone);
        EXPECT_EQ(tones, c.tones) << c.in.front().base;
    }

    auto question = syllables({{"shi", 4}, {"bu", 4}, {"shi", 4}});
    MandarinToneSandhiPOS::apply(question, {{0, 3}}, {"v"});
    EXPECT_EQ(question[1].tone, 4);
    auto numeral = syllables({{"yi", 1}, {"ge", 4}});
    MandarinToneSandhiPOS::apply(numeral, {{0, 1}, {1, 2}}, {"m", "q"});
    EXPECT_EQ(numeral[0].tone, 1);
    auto acrossWords = syllables({{"lao", 3}, {"bao", 3}, {"mu", 3}});
    MandarinToneSandhiPOS::apply(acrossWords, {{0, 1}, {1, 3}}, {"a", "n"});
    EXPECT_EQ(acrossWords, syllables({{"lao", 3}, {"bao", 2}, {"mu", 3}}));
    auto withinWord = syllables({{"zhan", 3}, {"lan", 3}, {"guan", 3}});
    MandarinToneSandhiPOS::apply(withinWord, {{0, 2}, {2, 3}}, {"v", "n"});
    EXPECT_EQ(withinWord, syllables({{"zhan", 2}, {"lan", 2}, {"guan", 3}}));
}

TEST(MandarinNumberNormalizerTest, ReadsDigitsAsChineseNumerals) {
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{
             {"2024\u5E743\u67085\u65E5", "\u4E8C\u96F6\u4E8C\u56DB\u5E74\u4E09\u6708\u4E94\u65E5"},
             {"2024\u5E743\u67085\u53F7", "\u4E8C\u96F6\u4E8C\u56DB\u5E74\u4E09\u6708\u4E94\u65E5"},
             {"2024-03-05", "\u4E8C\u96F6\u4E8C\u56DB\u5E74\u4E09\u6708\u4E94\u65E5"},
             {"2024/3/5", "\u4E8C\u96F6\u4E8C\u56DB\u5E74\u4E09\u6708\u4E94\u65E5"},
             {"2024\u5E743\u6708", "\u4E8C\u96F6\u4E8C\u56DB\u5E74\u4E09\u6708"},
             {"2024\u5E74", "\u4E8C\u96F6\u4E8C\u56DB\u5E74"},
             {"12:30", "\u5341\u4E8C\u70B9\u4E09\u5341\u5206"},
             {"9:05", "\u4E5D\u70B9\u4E94\u5206"},
             {"10:00:05", "\u5341\u70B9\u96F6\u5206\u4E94\u79D2"},
             {"\u00A5100", "\u4E00\u767E\u5143"},
             {"$3.5", "\u4E09\u70B9\u4E94\u7F8E\u5143"},
             {"\u20AC20", "\u4E8C\u5341\u6B27\u5143"},
             {"\u00A37", "\u4E03\u82F1\u9551"},
             {"100\u00A5", "\u4E00\u767E\u00A5"},
             {"50%", "\u767E\u5206\u4E4B\u4E94\u5341"},
             {"12.5%", "\u767E\u5206\u4E4B\u5341\u4E8C\u70B9\u4E94"},
             {"3/4", "\u56DB\u5206\u4E4B\u4E09"},
             {"3.14", "\u4E09\u70B9\u4E00\u56DB"},
             {"3.50", "\u4E09\u70B9\u4E94"},
             {"3.05", "\u4E09\u70B9\u96F6\u4E94"},
             {"10.00", "\u5341"},
             {"0.5", "\u96F6\u70B9\u4E94"},
             {"0", "\u96F6"},
             {"10", "\u5341"},
             {"15", "\u5341\u4E94"},
             {"20", "\u4E8C\u5341"},
             {"100", "\u4E00\u767E"},
             {"101", "\u4E00\u767E\u96F6\u4E00"},
             {"2000", "\u4E8C\u5343"},
             {"10000", "\u4E00\u4E07"},
             {"10001", "\u4E00\u4E07\u96F6\u4E00"},
             {"100000", "\u5341\u4E07"},
             {"100000000", "\u4E00\u4EBF"},
             {"110", "\u4E00\u767E\u4E00\u5341"},
             {"1010", "\u4E00\u5343\u96F6\u4E00\u5341"},
             {"2024", "\u4E8C\u5343\u96F6\u4E8C\u5341\u56DB"},
             {"10015", "\u4E00\u4E07\u96F6\u4E00\u5341\u4E94"},
             {"150000", "\u5341\u4E94\u4E07"},
             {"100500000", "\u4E00\u4EBF\u96F6\u4E94\u5341\u4E07"},
             {"100001000", "\u4E00\u4EBF\u4E00\u5343"},
             {"1000000000000", "\u4E00\u5146"},
             {"\uFF12\uFF10\uFF12\uFF14\u5E74", "\u4E8C\u96F6\u4E8C\u56DB\u5E74"},
             {"\uFF12\uFF10", "\uFF12\uFF10"},
             {"12345678901234567",
              "\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D\u96F6"
              "\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03"},
             {"123456789012345678901", "123456789012345678901"},
             {"\u6CA1\u6709\u6570\u5B57", "\u6CA1\u6709\u6570\u5B57"},
         }) {
        EXPECT_EQ(MandarinNumberNormalizer::normalize(in), out) << in;
    }
    const std::string thousandDigits(1000, '9');
    EXPECT_EQ(MandarinNumberNormalizer::normalize(thousandDigits), thousandDigits);
}

}  // namespace
}  // namespace korvane::speech
