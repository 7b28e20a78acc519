#include "platform/sim/media/mermaid_drawer_sim.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

Result<MermaidDrawn, MermaidDrawFailure> MermaidDrawerSim::drawn(const MermaidDrawing& drawing) {
    const std::string word = firstWordLowered(drawing.source);
    if (std::find(kDiagramTypes.begin(), kDiagramTypes.end(), word) == kDiagramTypes.end())
        return fail(MermaidDrawFailure{
            fmt::format("Parse error on line 1:\nUnknown diagram type \"{}\"", word), true});
    const auto lines = std::count(drawing.source.begin(), drawing.source.end(), '\n');
    const Size size{drawing.width > 0 ? double(drawing.width) : 240.0,
                    40.0 + 24.0 * static_cast<double>(lines)};
    MermaidDrawn drawn{{}, size, fmt::format("sim-pdf {}x{}", size.width, size.height)};
    if (drawing.output == MermaidOutput::picture)
        drawn.png = fmt::format("sim-png {}x{}", std::lround(size.width * kPixelRatio),
                                std::lround(size.height * kPixelRatio));
    return drawn;
}

Result<MermaidDrawn, MermaidDrawFailure> MermaidDrawerSim::answerFor(
    const MermaidDrawing& drawing) {
    if (!failures.empty()) {
        MermaidDrawFailure failure = std::move(failures.front());
        failures.pop_front();
        return fail(std::move(failure));
    }
    auto answer = drawn(drawing);
    if (answer && !makesPdfs)
        answer->pdf.clear();
    return answer;
}

void MermaidDrawerSim::draw(MermaidDrawing drawing, Done done) {
    ++draws_;
    drawings_.push_back(drawing);
    auto answer = answerFor(drawing);
    if (holding) {
        held_.emplace_back(std::move(answer), std::move(done));
        return;
    }
    mainQueue_.post([answer = std::move(answer), done = std::move(done)] { done(answer); });
}

std::optional<std::string> MermaidDrawerSim::pngFromPdf(std::string_view pdf, double scale) {
    double width = 0;
    double height = 0;
    if (std::sscanf(std::string(pdf).c_str(), "sim-pdf %lfx%lf", &width, &height) != 2)
        return std::nullopt;
    const auto pixelWidth = static_cast<long>(std::ceil(width * scale));
    const auto pixelHeight = static_cast<long>(std::ceil(height * scale));
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return std::nullopt;
    return fmt::format("sim-png {}x{}", pixelWidth, pixelHeight);
}

void MermaidDrawerSim::releaseHeld() {
    for (auto& [answer, done] : std::exchange(held_, {}))
        mainQueue_.post([answer = std::move(answer), done = std::move(done)] { done(answer); });
}

}  // namespace korvane::platform
