#include "app/journeys/testing/journey_record.h"

#include <fstream>
#include <sstream>

#include "app/journeys/testing/desktop_view.h"
#include "app/journeys/testing/observed_process.h"
#include "app/journeys/testing/png_file.h"

namespace korvane::journeys {

namespace {

constexpr std::size_t kTailLines = 40;
constexpr std::size_t kReportLines = 60;

std::string firstLines(const std::string& text, std::size_t lines) {
    std::size_t at = 0;
    for (std::size_t line = 0; line < lines && at != std::string::npos; ++line) {
        at = text.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    return at == std::string::npos ? text : text.substr(0, at) + "...\n";
}

}  // namespace

std::filesystem::path journeyOutputFolder(const std::string& journeyName) {
    std::string name = journeyName;
    for (char& c : name)
        if (c == '/' || c == ' ')
            c = '_';
    const auto folder = std::filesystem::absolute("journey-output") / name;
    std::filesystem::create_directories(folder);
    return folder;
}

std::optional<std::filesystem::path> saveScreen(DesktopView& view,
                                                const std::filesystem::path& folder) {
    const auto file = folder / "screen.png";
    if (!writePng(view.capture(), file))
        return std::nullopt;
    return file;
}

std::string recordProgram(ObservedProcess& program, const std::filesystem::path& folder) {
    std::ostringstream summary;
    const auto status = program.exitStatus();
    summary << "The program " << (status ? "ended: " + status->describe() : "is still running")
            << "\n";
    std::ofstream(folder / "program.log") << program.output();
    summary << "Its output: " << (folder / "program.log").string() << "\n";
    const std::string report = program.sanitizerReport();
    if (!report.empty()) {
        std::ofstream(folder / "sanitizer.txt") << report;
        summary << "Sanitizer report (" << (folder / "sanitizer.txt").string() << "):\n"
                << firstLines(report, kReportLines);
    }
    summary << "Last lines of its output:\n" << program.outputTail(kTailLines);
    return summary.str();
}

}  // namespace korvane::journeys
