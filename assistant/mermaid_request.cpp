#include "assistant/mermaid_request.h"

#include <cmath>
#include <functional>

namespace korvane {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

}  // namespace

int MermaidRequest::widthFor(std::string_view source, double availableWidth) {
    constexpr double kStep = 40;
    constexpr int kMinimum = 320;
    // A width that is not a number, or past any screen, is never a Gantt chart's real width.
    constexpr double kLargest = 1'000'000;
    if (!(availableWidth > 0) || mermaidDiagramKind(source) != "gantt")
        return 0;
    const double stepped = std::floor(std::min(availableWidth, kLargest) / kStep) * kStep;
    return std::max(static_cast<int>(stepped), kMinimum);
}

std::optional<std::string> mermaidDiagramKind(std::string_view source) {
    bool firstLine = true;
    bool inFrontMatter = false;
    std::size_t position = 0;
    while (position <= source.size()) {
        const std::size_t newline = source.find('\n', position);
        const std::size_t end = newline == std::string_view::npos ? source.size() : newline;
        const std::string_view line = trimmed(source.substr(position, end - position));
        position = end + 1;
        const bool opensFrontMatter = firstLine && line == "---";
        firstLine = false;
        if (opensFrontMatter || inFrontMatter) {
            inFrontMatter = opensFrontMatter || line != "---";
            continue;
        }
        if (line.empty() || line.starts_with("%%"))
            continue;
        std::string word(line.substr(0, std::min(line.find(' '), line.find('\t'))));
        for (char& c : word)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return word;
    }
    return std::nullopt;
}

std::size_t MermaidRequestHash::operator()(const MermaidRequest& request) const {
    std::size_t hash = std::hash<std::string>()(request.source);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::size_t>(request.appearance));
    mix(static_cast<std::size_t>(request.fontSize));
    mix(static_cast<std::size_t>(request.width));
    return hash;
}

}  // namespace korvane
