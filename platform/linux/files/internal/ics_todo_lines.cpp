#include "platform/linux/files/internal/ics_todo_lines.h"

#include "core/text/ascii_text.h"
#include "platform/linux/files/internal/ics_text_parser.h"

namespace korvane::platform::internal {
namespace {

std::string icsUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The line that closes the component beginning at `begin`, before `limit`; none when none does.
std::optional<std::size_t> icsClosingLine(const std::vector<IcsTodoLine>& lines, std::size_t begin,
                                          std::size_t limit) {
    int depth = 0;
    for (std::size_t i = begin + 1; i < limit; ++i) {
        if (lines[i].name == "BEGIN") {
            ++depth;
        } else if (lines[i].name == "END") {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string IcsTodoLine::value() const {
    bool quoted = false;
    for (std::size_t i = 0; i < logical.size(); ++i) {
        if (logical[i] == '"')
            quoted = !quoted;
        else if (logical[i] == ':' && !quoted)
            return logical.substr(i + 1);
    }
    return {};
}

bool IcsTodoLine::begins(std::string_view component) const {
    return name == "BEGIN" && icsUpper(trimmedAscii(value())) == component;
}

bool IcsTodoLine::ends(std::string_view component) const {
    return name == "END" && icsUpper(trimmedAscii(value())) == component;
}

std::vector<IcsTodoLine> icsTodoLines(std::string_view text) {
    IcsPhysicalLines physicalLines(text);
    std::vector<IcsTodoLine> lines;
    while (const auto physical = physicalLines.next()) {
        if (!lines.empty() && IcsPhysicalLines::continues(*physical)) {
            lines.back().logical.append(physical->substr(1));
            lines.back().physical.append("\r\n").append(*physical);
            continue;
        }
        if (physical->empty())
            continue;
        IcsTodoLine line{{}, std::string(*physical), std::string(*physical)};
        line.name = icsUpper(physical->substr(0, physical->find_first_of(";:")));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<IcsTodoSpan> icsRootSpan(const std::vector<IcsTodoLine>& lines) {
    if (lines.empty() || lines.front().name != "BEGIN")
        return std::nullopt;
    const auto end = icsClosingLine(lines, 0, lines.size());
    if (!end)
        return std::nullopt;
    return IcsTodoSpan{0, *end};
}

std::vector<IcsTodoSpan> icsChildSpans(const std::vector<IcsTodoLine>& lines, IcsTodoSpan parent,
                                       std::string_view component) {
    std::vector<IcsTodoSpan> children;
    for (std::size_t i = parent.begin + 1; i < parent.end; ++i) {
        if (lines[i].name != "BEGIN")
            continue;
        // Inside a closed parent every child is closed: the parent's own END would close it.
        const std::size_t end = icsClosingLine(lines, i, parent.end).value_or(parent.end);
        if (component.empty() || lines[i].begins(component))
            children.push_back({i, end});
        i = end;
    }
    return children;
}

std::string icsSpanText(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span) {
    std::string text;
    for (std::size_t i = span.begin; i <= span.end; ++i)
        text.append(lines[i].physical).append(i < span.end ? "\r\n" : "");
    return text;
}

bool icsSpanHasLine(const std::vector<IcsTodoLine>& lines, IcsTodoSpan span,
                    std::string_view name) {
    for (std::size_t i = span.begin + 1; i < span.end; ++i)
        if (lines[i].name == name)
            return true;
    return false;
}

}  // namespace korvane::platform::internal
