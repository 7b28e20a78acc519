#include "assistant/diagrams/mermaid_source_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane {
namespace {

constexpr std::array<std::string_view, 37> kKnownDiagramKinds = {
    "flowchart",     "flowchart-elk",
    "graph",         "sequencediagram",
    "classdiagram",  "classdiagram-v2",
    "statediagram",  "statediagram-v2",
    "erdiagram",     "journey",
    "gantt",         "pie",
    "quadrantchart", "requirementdiagram",
    "gitgraph",      "c4context",
    "c4container",   "c4component",
    "c4dynamic",     "c4deployment",
    "mindmap",       "timeline",
    "sankey-beta",   "sankey",
    "xychart-beta",  "xychart",
    "block-beta",    "block",
    "packet-beta",   "packet",
    "kanban",        "architecture-beta",
    "architecture",  "radar-beta",
    "treemap-beta",  "treemap",
    "zenuml"};

// Spaces and tabs; a carriage return too, so that a source with Windows line ends reads alike.
bool isLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isWordBreak(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == ';';
}

std::string_view trimmedLine(std::string_view line) {
    while (!line.empty() && isLineSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isLineSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

std::optional<std::string> firstWordLowered(std::string_view line) {
    const auto start = std::find_if_not(line.begin(), line.end(), isWordBreak);
    if (start == line.end())
        return std::nullopt;
    std::string word(start, std::find_if(start, line.end(), isWordBreak));
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return word;
}

}  // namespace

std::optional<std::string> mermaidDiagramKind(std::string_view source) {
    bool firstLine = true;
    bool inFrontMatter = false;
    std::size_t position = 0;
    while (position <= source.size()) {
        const std::size_t newline = source.find('\n', position);
        const std::size_t end = newline == std::string_view::npos ? source.size() : newline;
        const std::string_view line = trimmedLine(source.substr(position, end - position));
        position = end + 1;
        const bool opensFrontMatter = firstLine && line == "---";
        firstLine = false;
        if (opensFrontMatter || inFrontMatter) {
            inFrontMatter = opensFrontMatter || line != "---";
            continue;
        }
        if (line.empty() || line.starts_with("%%"))
            continue;
        return firstWordLowered(line);
    }
    return std::nullopt;
}

bool isKnownMermaidDiagramKind(std::string_view kind) {
    return std::find(kKnownDiagramKinds.begin(), kKnownDiagramKinds.end(), kind) !=
           kKnownDiagramKinds.end();
}

std::string mermaidLogKind(std::string_view source) {
    const auto kind = mermaidDiagramKind(source);
    return kind && isKnownMermaidDiagramKind(*kind) ? *kind : "other";
}

int ganttWidth(std::string_view source, double availableWidth) {
    constexpr double kStep = 40;
    constexpr int kMinimum = 320;
    // A width that is not a number, or past any screen, is never a Gantt chart's real width.
    constexpr double kLargest = 1'000'000;
    if (!(availableWidth > 0) || mermaidDiagramKind(source) != "gantt")
        return 0;
    const double stepped = std::floor(std::min(availableWidth, kLargest) / kStep) * kStep;
    return std::max(static_cast<int>(stepped), kMinimum);
}

}  // namespace korvane
