#include "speech/tts/mandarin/mandarin_tone_sandhi.h"

#include <optional>

namespace korvane::speech {

namespace {

// Tone 2 on all but the last of every run of two or more third tones in [begin, end).
void thirdToneRuns(MandarinSyllables& syllables, std::size_t begin, std::size_t end) {
    std::size_t i = begin;
    while (i < end) {
        if (syllables[i].tone != 3) {
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < end && syllables[runEnd].tone == 3)
            ++runEnd;
        for (std::size_t k = i; k + 1 < runEnd; ++k)
            syllables[k].tone = 2;
        i = runEnd;
    }
}

void yiBeforeTone(MandarinPinyinNormalizer::Syllable& yi, int next) {
    if (next == 1 || next == 2 || next == 3)
        yi.tone = 4;
    else if (next == 4)
        yi.tone = 2;
}

}  // namespace

void MandarinErhua::merge(MandarinSyllables& syllables) {
    if (syllables.size() < 2)
        return;
    std::size_t i = syllables.size() - 1;
    while (i >= 1) {
        auto& previous = syllables[i - 1];
        if (syllables[i].base == "er" && !previous.base.empty() && previous.base != "er") {
            previous.erhua = true;
            syllables.erase(syllables.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < 2)
                break;
            i -= 2;
        } else {
            --i;
        }
    }
}

void MandarinToneSandhi::apply(MandarinSyllables& syllables) {
    if (syllables.size() < 2)
        return;
    for (std::size_t i = 1; i < syllables.size(); ++i) {
        auto& current = syllables[i - 1];
        const int next = syllables[i].tone;
        if (current.base == "bu" && current.tone == 4 && next == 4)
            current.tone = 2;
        else if (current.base == "yi" && current.tone == 1)
            yiBeforeTone(current, next);
    }
    thirdToneRuns(syllables, 0, syllables.size());
}

void MandarinToneSandhiPOS::apply(MandarinSyllables& syllables,
                                  const std::vector<std::pair<std::size_t, std::size_t>>& words,
                                  const std::vector<std::string>& tags) {
    const std::size_t n = syllables.size();
    if (n <= 1)
        return;
    std::vector<std::optional<std::size_t>> wordOf(n);
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (std::size_t k = words[w].first; k < words[w].second && k < n; ++k)
            wordOf[k] = w;
    }
    for (std::size_t j = 0; j + 1 < n; ++j) {
        auto& current = syllables[j];
        const auto& next = syllables[j + 1];
        if (current.base == "bu" && current.tone == 4 && next.tone == 4) {
            const bool aNotA = j != 0 && syllables[j - 1].base == next.base;
            if (!aNotA)
                current.tone = 2;
        } else if (current.base == "yi" && current.tone == 1) {
            const auto word = wordOf[j];
            const bool loneNumeral = word && words[*word].second - words[*word].first == 1 &&
                                     *word < tags.size() && tags[*word] == "m";
            if (!loneNumeral)
                yiBeforeTone(current, next.tone);
        }
    }
    for (const auto& [begin, end] : words)
        thirdToneRuns(syllables, begin, std::min(end, n));
    for (std::size_t t = 1; t < words.size(); ++t) {
        const auto& [previousBegin, previousEnd] = words[t - 1];
        const auto& [begin, end] = words[t];
        if (previousBegin >= previousEnd || begin >= end)
            continue;
        if (syllables[previousEnd - 1].tone == 3 && syllables[begin].tone == 3)
            syllables[previousEnd - 1].tone = 2;
    }
}

}  // namespace korvane::speech
