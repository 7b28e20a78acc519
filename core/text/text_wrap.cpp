#include "core/text/text_wrap.h"

#include <unicode/brkiter.h>
#include <unicode/localpointer.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

#include "core/text/text_characters.h"
#include "core/text/text_measurer.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// A segment of text between two line-break opportunities; `hard` when a line must end after it.
struct Segment {
    std::string text;
    bool hard = false;
};

// Creating a line break iterator loads rules; each thread keeps one and resets its text.
icu::BreakIterator* lineBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return breaks.get();
}

std::vector<Segment> segmentsOf(std::string_view text) {
    std::vector<Segment> segments;
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    icu::BreakIterator* breaks = lineBreaks();
    if (U_FAILURE(status) || !breaks) {
        segments.push_back({std::string(text), false});
        return segments;
    }
    // Over UTF-8 text the iterator's positions are byte offsets.
    breaks->setText(utext.getAlias(), status);
    std::size_t start = static_cast<std::size_t>(breaks->first());
    for (int32_t next = breaks->next(); next != icu::BreakIterator::DONE; next = breaks->next()) {
        const auto end = static_cast<std::size_t>(next);
        const bool hard = breaks->getRuleStatus() >= UBRK_LINE_HARD &&
                          breaks->getRuleStatus() < UBRK_LINE_HARD_LIMIT;
        segments.push_back({std::string(text.substr(start, end - start)), hard});
        start = end;
    }
    // The iterator keeps a pointer to the text; forget it before the text goes.
    breaks->setText(icu::UnicodeString());
    return segments;
}

// The start of the code point that ends `text`.
std::size_t lastCodePoint(std::string_view text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

// The line as shown: without the white space and line feed it broke at.
std::string shown(std::string_view line) {
    while (!line.empty() && isWhitespaceOrNewline(codePointAt(line, lastCodePoint(line))))
        line.remove_suffix(line.size() - lastCodePoint(line));
    return std::string(line);
}

std::string joinedParts(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts)
        line += part;
    return line;
}

}  // namespace

std::string WrappedText::joined() const {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

WrappedText wrapText(std::string_view text, const TextMeasurer& measurer, double maxWidth,
                     std::size_t maxLines) {
    maxLines = std::max<std::size_t>(maxLines, 1);
    const auto fits = [&](std::string_view line) {
        return measurer.width(shown(line)) <= maxWidth;
    };

    // Each line as the segments it is made of, so that a shortened line can give back whole
    // segments.
    std::vector<std::vector<std::string>> lines(1);
    std::string current;
    const auto endLine = [&] {
        lines.emplace_back();
        current.clear();
    };
    for (const Segment& segment : segmentsOf(text)) {
        if (!current.empty() && !fits(current + segment.text))
            endLine();
        if (fits(current + segment.text)) {
            lines.back().push_back(segment.text);
            current += segment.text;
        } else {
            // A word wider than a line: as many of its characters as fit on each line.
            const std::vector<std::size_t> bounds = characterBoundaries(segment.text);
            std::size_t start = 0;
            for (std::size_t i = 1; i < bounds.size(); ++i) {
                const std::string_view part =
                    std::string_view(segment.text).substr(start, bounds[i] - start);
                if (!current.empty() && !fits(current + std::string(part)))
                    endLine();
                lines.back().emplace_back(part);
                current += part;
                start = bounds[i];
            }
        }
        if (segment.hard)
            endLine();
    }
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();

    WrappedText wrapped;
    if (lines.size() > maxLines) {
        wrapped.shortened = true;
        lines.resize(maxLines);
        std::vector<std::string>& last = lines.back();
        const auto withEllipsis = [](std::string_view line) {
            return shown(line) + std::string(kEllipsis);
        };
        // Whole segments go until the ellipsis fits; a lone segment still too wide gives back
        // characters.
        while (last.size() > 1 && measurer.width(withEllipsis(joinedParts(last))) > maxWidth)
            last.pop_back();
        std::string ending = shown(joinedParts(last));
        while (!ending.empty() && measurer.width(withEllipsis(ending)) > maxWidth)
            ending =
                shown(std::string_view(ending).substr(0, characterBoundaries(ending).end()[-2]));
        last = {withEllipsis(ending)};
    }
    for (const auto& parts : lines) {
        wrapped.lines.push_back(shown(joinedParts(parts)));
        wrapped.width = std::max(wrapped.width, measurer.width(wrapped.lines.back()));
    }
    return wrapped;
}

}  // namespace korvane
