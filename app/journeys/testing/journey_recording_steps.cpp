// The journeys' screen recording steps: "Record the whole screen" picked from the island's record
// menu, and a whole screen recorded so, with the recording frame's countdown shown and gone, and
// the movie saved.

#include <filesystem>
#include <optional>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace journey_recording_steps {

using namespace std::chrono_literals;

constexpr const char* kRecordingProgram = "Korvane";

// A movie file with bytes in the recordings' folder (the Desktop by default) or the Videos
// folder, if any; the segments written meanwhile lie in a work folder elsewhere.
std::optional<std::filesystem::path> savedMovieIn(const std::filesystem::path& home) {
    for (const char* folder : {"Desktop", "Videos"}) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(home / folder, error))
            if (entry.path().extension() == ".mp4" && entry.is_regular_file(error) &&
                entry.file_size(error) > 0)
                return entry.path();
    }
    return std::nullopt;
}

// Whether a pixel is as dark as the countdown's circle over the journey's grey-blue desktop.
bool dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xff) < 0x40 && ((pixel >> 8) & 0xff) < 0x40 && (pixel & 0xff) < 0x40;
}

}  // namespace journey_recording_steps

bool Journey::pickRecordTheWholeScreen() {
    using namespace journey_recording_steps;
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    std::optional<ScreenRect> tool;
    if (!waitFor(
            [&] {
                return (tool = accessibleFrame(kRecordingProgram, "Screen Recording")).has_value();
            },
            "the island shows its Screen Recording tool"))
        return false;
    // Held once the island's opening has settled.
    tool = stillFrameOf([&] { return accessibleFrame(kRecordingProgram, "Screen Recording"); },
                        "the Screen Recording tool");
    if (!tool)
        return false;
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    return clickNamed("Record the whole screen");
}

bool Journey::recordTheScreenFromTheIslandMenu() {
    using namespace journey_recording_steps;
    if (!pickRecordTheWholeScreen())
        return false;

    // The countdown: the frame's window over the whole screen, the seconds in a dark circle in
    // the middle of it (looked at left of the digits, which slide up and down as they change).
    const ScreenRect screen = view().screen();
    const ScreenRect spot{screen.centreX() - 62, screen.centreY() - 2, 4, 4};
    const auto frameWindow = [&] {
        return view().find([&](const ShownWindow& window) {
            return window.pid == program().pid() && window.overrideRedirect &&
                   window.frame == screen;
        });
    };
    if (!waitFor([&] { return frameWindow().has_value(); },
                 "the recording frame covers the screen"))
        return false;
    if (!waitFor(
            [&] {
                const ScreenImage image = view().capture(spot);
                return !image.empty() && dark(image.pixels.front());
            },
            "the countdown shows in a dark circle in the middle of the screen"))
        return false;
    note("the countdown shows");
    if (!waitFor(
            [&] {
                const ScreenImage image = view().capture(spot);
                return !image.empty() && !dark(image.pixels.front());
            },
            "the countdown leaves the screen as the recording begins"))
        return false;
    note("the countdown is gone: the screen is being recorded");
    std::this_thread::sleep_for(2s);
    if (!alive("the screen recording"))
        return false;

    if (!islandOpen() && !hoverIslandOpen())
        return false;
    // The open island shows the recording's card.
    if (!clickNamed("Stop and Save"))
        return false;
    if (!waitFor([&] { return !frameWindow().has_value(); },
                 "the recording frame goes when the recording stops"))
        return false;
    std::optional<std::filesystem::path> movie;
    if (!waitFor([&] { return (movie = savedMovieIn(home())).has_value(); },
                 "the recording is saved as a movie"))
        return false;
    note("the recording is saved as \"" + movie->filename().string() + "\"");
    return alive("the recording saved");
}

}  // namespace korvane::journeys
