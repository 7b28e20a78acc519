// What the program holds while a user leaves it be and after the ask bar: its memory at rest, and
// again once the ask bar has opened, taken a question and closed a few times and the assistant
// panel has come and gone; its threads, each with a name of its own and none waiting for a
// service not used yet; none of the heavy library stacks the program opens on first use (and
// libcurl), nor QtPdf, nor Qt's image-format plugins, mapped at rest. Neither draws a diagram
// without an answer that holds one, so the web engine that draws diagrams is not loaded for them.
// The figures are printed (and recorded as the test's properties) for the issue tracker;
// KORVANE_JOURNEY_IDLE_SECONDS sets the rest (20 s by default).

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/process_resources.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

using UserJourney = Journey;

std::chrono::seconds idleTime() {
    const char* text = std::getenv("KORVANE_JOURNEY_IDLE_SECONDS");
    return std::chrono::seconds(text && *text ? std::strtoul(text, nullptr, 10) : 20);
}

TEST_F(UserJourney, TheAskBarAndTheAssistantPanelLeaveTheProgramLight) {
    std::this_thread::sleep_for(idleTime());
    ASSERT_TRUE(alive("resting"));
    const ProcessResources resting = readProcessResources(program().pid());
    note("at rest: " + resting.describe());
    RecordProperty("resting_mib", std::to_string(resting.residentMiB()));
    RecordProperty("resting_threads", std::to_string(resting.threadNames.size()));
    // The main thread carries the program's name; every other is named for its work.
    ASSERT_FALSE(resting.threadNames.empty());
    for (std::size_t i = 1; i < resting.threadNames.size(); ++i)
        EXPECT_NE(resting.threadNames[i], resting.threadNames.front())
            << "thread " << i << " has no name of its own";
    // Threads start when their service first works: the accessibility worker with the first read
    // of another application's text, a folder watch once a folder it watches exists (the
    // journey's user has no calendars and no reminders). The audio devices' connection, which the
    // first-run window reads the microphone through, ends with that window.
    for (const char* idle : {"app.korvane.ats", "folder-watch", "app.korvane.dev"})
        EXPECT_EQ(std::count(resting.threadNames.begin(), resting.threadNames.end(), idle), 0)
            << idle << " runs at rest";
    // The heavy stacks open when a feature first needs one, never at rest; so does libcurl, at the
    // first request.
    for (const char* stack : {"libavcodec", "libgif", "libheif", "libtesseract", "libgstreamer-1.0",
                              "libpocketsphinx", "libopenblas", "libcurl"})
        EXPECT_FALSE(mapsLibrary(program().pid(), stack)) << stack << " is mapped at rest";
    // So do the smaller libraries that only a feature calls: calendars (the journey's user has
    // none), service keys, digests, resampling and spectra, the diagram cache, the shutter sound,
    // window pixels and recordings, posted keys, a recording's clicks, the idle time and other
    // applications' text.
    for (const char* library : {"libical", "libsecret", "libcrypto", "libsoxr", "libkissfft",
                                "libplist", "libpulse-simple", "libXcomposite", "libxcb-composite",
                                "libXtst", "libXss", "libxcb-xinput", "libatspi"})
        EXPECT_FALSE(mapsLibrary(program().pid(), library)) << library << " is mapped at rest";
    // QtPdf (and its JPEG 2000 decoder) opens with the diagram viewer's first PDF.
    for (const char* library : {"libQt6Pdf", "libopenjp2"})
        EXPECT_FALSE(mapsLibrary(program().pid(), library)) << library << " is mapped at rest";
    // The first-run window, shown and closed at the start, draws the program's icon without
    // opening Qt's image-format plugins (libtiff, libwebp, libjpeg, ...).
    EXPECT_FALSE(mapsLibrary(program().pid(), "/imageformats/"))
        << "an image-format plugin is mapped at rest";

    for (int round = 0; round < 3; ++round) {
        const auto bar = openAskBar();
        ASSERT_TRUE(bar);
        // The first question is sent; the others are typed and left.
        input().type(round == 0 ? "what time is it\n" : "what time is it");
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(closeAskBar(*bar));
    }
    ASSERT_TRUE(openAssistantPanel());
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(closeAssistantPanel());
    std::this_thread::sleep_for(5s);
    ASSERT_TRUE(alive("the ask bar and the assistant panel opened and closed"));
    const ProcessResources after = readProcessResources(program().pid());
    note("after the ask bar and the assistant panel: " + after.describe());
    RecordProperty("after_ask_bar_mib", std::to_string(after.residentMiB()));
    RecordProperty("after_ask_bar_threads", std::to_string(after.threadNames.size()));
    EXPECT_FALSE(mapsLibrary(program().pid(), "libQt6WebEngineCore"))
        << "the diagram drawer's web engine was loaded without a diagram to draw";
    for (std::size_t i = 1; i < after.threadNames.size(); ++i)
        EXPECT_NE(after.threadNames[i], after.threadNames.front())
            << "thread " << i << " has no name of its own";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
