#include "platform/sim/mermaid_drawer_sim.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace korvane::platform {
namespace {

constexpr std::array<std::string_view, 24> kDiagramTypes = {"graph",           "flowchart",
                                                            "sequencediagram", "classdiagram",
                                                            "statediagram",    "statediagram-v2",
                                                            "erdiagram",       "journey",
                                                            "gantt",           "pie",
                                                            "mindmap",         "timeline",
                                                            "gitgraph",        "quadrantchart",
                                                            "xychart-beta",    "requirementdiagram",
                                                            "c4context",       "sankey-beta",
                                                            "block-beta",      "packet-beta",
                                                            "kanban",          "architecture-beta",
                                                            "radar-beta",      "treemap-beta"};

std::string firstWordLowered(std::string_view source) {
    std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    std::size_t end = source.find_first_of(" \t\r\n;", start);
    std::string word(source.substr(start, end == std::string_view::npos ? end : end - start));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

}  // namespace

Result<MermaidDrawn, std::string> MermaidDrawerSim::drawn(const MermaidDrawing& drawing) {
    const std::string word = firstWordLowered(drawing.source);
    if (std::find(kDiagramTypes.begin(), kDiagramTypes.end(), word) == kDiagramTypes.end())
        return fail(fmt::format("Parse error on line 1:\nUnknown diagram type \"{}\"", word));
    const auto lines = std::count(drawing.source.begin(), drawing.source.end(), '\n');
    const Size size{drawing.width > 0 ? double(drawing.width) : 240.0,
                    40.0 + 24.0 * static_cast<double>(lines)};
    return MermaidDrawn{fmt::format("sim-png {}x{}", std::lround(size.width * kPixelRatio),
                                    std::lround(size.height * kPixelRatio)),
                        size};
}

void MermaidDrawerSim::draw(MermaidDrawing drawing, Done done) {
    ++draws_;
    drawings_.push_back(drawing);
    if (holding) {
        held_.emplace_back(std::move(drawing), std::move(done));
        return;
    }
    mainQueue_.post(
        [drawing = std::move(drawing), done = std::move(done)] { done(drawn(drawing)); });
}

void MermaidDrawerSim::releaseHeld() {
    for (auto& [drawing, done] : std::exchange(held_, {}))
        mainQueue_.post(
            [drawing = std::move(drawing), done = std::move(done)] { done(drawn(drawing)); });
}

}  // namespace korvane::platform
