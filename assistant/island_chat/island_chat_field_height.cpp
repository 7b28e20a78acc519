#include "assistant/island_chat/island_chat_field_height.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/text_measurer.h"

namespace korvane {
namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t chatFieldSequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The lines a word wider than the field takes when broken anywhere, and the width of its last
// line.
int chatFieldBrokenWord(const TextMeasurer& measurer, std::string_view word, double width,
                        double& lastWidth) {
    int lines = 1;
    std::size_t start = 0;
    std::size_t end = 0;
    while (end < word.size()) {
        const std::size_t next = std::min(
            word.size(), end + chatFieldSequenceLength(static_cast<unsigned char>(word[end])));
        if (end > start && measurer.width(word.substr(start, next - start)) > width) {
            ++lines;
            start = end;
        }
        end = next;
    }
    lastWidth = measurer.width(word.substr(start));
    return lines;
}

// The lines one paragraph (no line break inside) takes at `width`: greedy, word by word, the
// spaces staying with the line they end.
int chatFieldParagraphLines(const TextMeasurer& measurer, std::string_view paragraph,
                            double width) {
    int lines = 1;
    double lineWidth = 0;
    std::size_t position = 0;
    const double space = measurer.width(" ");
    while (position < paragraph.size()) {
        const std::size_t wordEnd = std::min(paragraph.find(' ', position), paragraph.size());
        const std::string_view word = paragraph.substr(position, wordEnd - position);
        if (!word.empty()) {
            const double wordWidth = measurer.width(word);
            if (lineWidth > 0 && lineWidth + wordWidth > width) {
                ++lines;
                lineWidth = 0;
            }
            if (wordWidth > width) {
                double last = 0;
                lines += chatFieldBrokenWord(measurer, word, width, last) - 1;
                lineWidth = last;
            } else {
                lineWidth += wordWidth;
            }
        }
        if (wordEnd < paragraph.size())
            lineWidth += space;
        position = wordEnd + 1;
    }
    return lines;
}

}  // namespace

IslandChatFieldHeight::IslandChatFieldHeight(const TextMeasurer& measurer, double lineHeight)
    : measurer_(measurer), lineHeight_(lineHeight) {}

int IslandChatFieldHeight::lineCount(std::string_view text, double width) const {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines += chatFieldParagraphLines(measurer_, text.substr(start, end - start), width);
        if (end >= text.size())
            break;
        start = end + 1;
    }
    return std::max(lines, 1);
}

IslandChatFieldHeight::Answer IslandChatFieldHeight::height(std::string_view text, double width) {
    const double laidOut = std::max(width, 1.0);
    if (cached_ && cachedWidth_ == laidOut && cachedText_ == text)
        return cachedAnswer_;
    ++measurements_;
    const double measured = std::max(lineCount(text, laidOut) * lineHeight_, lineHeight_);
    const double limit = kMaximumLines * lineHeight_;
    Answer answer;
    answer.height = std::ceil(std::min(measured, limit));
    answer.overflows = measured > limit + 0.5;
    answer.crossedLimit = answer.overflows && !overflows_;
    overflows_ = answer.overflows;
    cached_ = true;
    cachedText_.assign(text);
    cachedWidth_ = laidOut;
    cachedAnswer_ = answer;
    // A repeated question is no new crossing.
    cachedAnswer_.crossedLimit = false;
    return answer;
}

}  // namespace korvane
