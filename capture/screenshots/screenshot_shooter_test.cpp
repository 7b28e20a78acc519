// The shooter over the real child processes: stand-in selection tools that write a picture, junk
// or nothing, or wait until they are interrupted; the real maim on a private X server, driven
// through XTest; and whole-display pictures over the sim grabber and codec.

#include "capture/screenshots/screenshot_shooter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/child_process_posix.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/testing/x11/private_display.h"

// After GoogleTest: Xlib's macros would rewrite its names.
#include <X11/Xlib.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using OutcomeKind = ScreenshotShooting::Outcome::Kind;

// The picture a stand-in tool copies to the file it is given: a PNG of 300 x 200 at 144 dpi
// (its header is all the shooter reads).
std::string standInPng() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&png](std::string_view type, std::string data) {
        const auto size = static_cast<std::uint32_t>(data.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((size >> shift) & 0xff));
        png.append(type);
        png.append(data);
        png.append(4, '\0');
    };
    chunk("IHDR", std::string("\0\0\x01\x2c\0\0\0\xc8\x08\x06\0\0\0", 13));
    chunk("pHYs", std::string("\0\0\x16\x25\0\0\x16\x25\x01", 9));
    chunk("IEND", "");
    return png;
}

class ScreenshotShooterTest : public ::testing::Test {
protected:
    ScreenshotShooterTest() : paths(temp.path() / "paths") {}

    // A stand-in tool: a shell script whose last argument is the picture file.
    std::string tool(const std::string& name, const std::string& body) {
        const fs::path script = temp.path() / name;
        std::ofstream(script) << "#!/bin/sh\nfor file; do :; done\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
    std::size_t temporaryFiles() {
        const auto folder = paths.temporaryContentFolder();
        if (!folder)
            return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(*folder), fs::directory_iterator()));
    }
    Result<ScreenshotShooting::Outcome> captureWith(ScreenshotShooter& shooter,
                                                    std::function<void()> whileRunning = {}) {
        std::optional<Result<ScreenshotShooting::Outcome>> answer;
        shooter.capture(
            ScreenshotMode::selection, true,
            [&](Result<ScreenshotShooting::Outcome> outcome) { answer = std::move(outcome); });
        if (whileRunning)
            whileRunning();
        const auto until = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!answer && std::chrono::steady_clock::now() < until) {
            main.runPending();
            std::this_thread::sleep_for(5ms);
        }
        if (!answer)
            ADD_FAILURE() << "the shooter never answered";
        return answer ? std::move(*answer) : fail("test", "no answer");
    }

    testing::TempFolder temp;
    platform::PathsSim paths;
    ManualScheduler main;
    platform::ChildProcessesPosix processes;
    platform::ScreenGrabberSim grabber;
    platform::PictureCodecSim codec;
};

TEST_F(ScreenshotShooterTest, EveryModeSelectsWithTheToolIntoTheGivenFile) {
    for (const ScreenshotMode mode :
         {ScreenshotMode::selection, ScreenshotMode::window, ScreenshotMode::text})
        for (const bool shadow : {true, false})
            EXPECT_EQ(ScreenshotShooter::arguments(mode, shadow, "/run/k/Korvane-X.png"),
                      (std::vector<std::string>{"--select", "--hidecursor", "--quiet", "--noopengl",
                                                "--format=png", "/run/k/Korvane-X.png"}));
}

TEST_F(ScreenshotShooterTest, WhatTheToolLeavesDecidesTheOutcomeAndTheFileIsAlwaysRemoved) {
    const fs::path picture = temp.path() / "picture.png";
    ASSERT_TRUE(writeFileAtomically(picture, standInPng()));
    struct Case {
        const char* what;
        std::string body;
        std::optional<OutcomeKind> kind;  // none: an error
        std::string errorCode;
    };
    const Case cases[] = {
        {"a picture", "cp '" + picture.string() + "' \"$file\"", OutcomeKind::shot, ""},
        {"junk", "echo junk > \"$file\"", std::nullopt, "screenshot.noImage"},
        {"nothing, failing", "exit 1", OutcomeKind::cancelled, ""},
        {"an empty file", ": > \"$file\"", OutcomeKind::cancelled, ""},
    };
    for (const Case& c : cases) {
        ScreenshotShooter shooter(processes, grabber, codec, paths, main, tool("tool", c.body));
        const auto outcome = captureWith(shooter);
        if (c.kind) {
            ASSERT_TRUE(outcome) << c.what << ": " << outcome.error().message;
            EXPECT_EQ(outcome->kind, *c.kind) << c.what;
        } else {
            ASSERT_FALSE(outcome) << c.what;
            EXPECT_EQ(outcome.error().code, c.errorCode) << c.what;
        }
        EXPECT_EQ(temporaryFiles(), 0u) << c.what;
    }

    ScreenshotShooter shooter(processes, grabber, codec, paths, main,
                              tool("tool", "cp '" + picture.string() + "' \"$file\""));
    const auto shot = captureWith(shooter);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->shot, (ScreenshotShot{standInPng(), 300, 200, 2}));
}

TEST_F(ScreenshotShooterTest, CancelInterruptsTheWaitingToolAndGivesCancelled) {
    const fs::path interrupted = temp.path() / "interrupted";
    ScreenshotShooter shooter(
        processes, grabber, codec, paths, main,
        tool("waiting", "trap 'touch \"" + interrupted.string() +
                            "\"; exit 130' INT\nwhile :; do sleep 0.05; done"));
    shooter.cancel();  // nothing runs: nothing happens
    const auto outcome = captureWith(shooter, [&] {
        std::this_thread::sleep_for(300ms);
        shooter.cancel();
    });
    ASSERT_TRUE(outcome) << outcome.error().message;
    EXPECT_EQ(outcome->kind, OutcomeKind::cancelled);
    // Its trap ran: it was interrupted and ended its own way, not terminated or killed.
    EXPECT_TRUE(fs::exists(interrupted)) << "the tool was interrupted, not killed";
}

TEST_F(ScreenshotShooterTest, AToolThatCannotStartIsAnError) {
    ScreenshotShooter shooter(processes, grabber, codec, paths, main,
                              (temp.path() / "no-such-tool").string());
    const auto outcome = captureWith(shooter);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().code, platform::kChildLaunchFailed);
    EXPECT_EQ(temporaryFiles(), 0u);
}

TEST_F(ScreenshotShooterTest, TheWholeDisplayIsEncodedOffTheMainThreadWithoutTheWindowsLeftOut) {
    grabber.scale = 2;
    ScreenshotShooter shooter(processes, grabber, codec, paths, main);
    std::optional<Result<ScreenshotShot>> shot;
    shooter.captureDisplay({100, 100, 10, 10}, {7, 9},
                           [&](Result<ScreenshotShot> answer) { shot = std::move(answer); });
    EXPECT_EQ(grabber.leftOut, (std::vector<std::uint32_t>{7, 9}));
    const auto until = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!shot && std::chrono::steady_clock::now() < until) {
        main.runPending();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(shot && *shot);
    EXPECT_EQ(**shot, (ScreenshotShot{"sim-png 1440x900 dpi144", 1440, 900, 2}));

    std::optional<Result<ScreenshotShot>> none;
    shooter.captureDisplay({5000, 5000, 10, 10}, {},
                           [&](Result<ScreenshotShot> answer) { none = std::move(answer); });
    main.runPending();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->error().code, "screenshot.noDisplay");
}

// The real selection tool on a private X server: a drag gives the dragged area.
TEST(ScreenshotShooterMaimTest, ADraggedAreaBecomesThePicture) {
    platform::testing::PrivateDisplay display("640x480x24");
    ASSERT_FALSE(display.name().empty());
    korvane::testing::TempFolder temp;
    const char* previousDisplay = ::getenv("DISPLAY");
    const std::string restoreDisplay = previousDisplay ? previousDisplay : "";
    ::setenv("DISPLAY", display.name().c_str(), 1);

    platform::PathsSim paths(temp.path());
    ManualScheduler main;
    platform::ChildProcessesPosix processes;
    platform::ScreenGrabberSim grabber;
    platform::PictureCodecSim codec;
    ScreenshotShooter shooter(processes, grabber, codec, paths, main);
    std::optional<Result<ScreenshotShooting::Outcome>> answer;
    shooter.capture(
        ScreenshotMode::selection, true,
        [&](Result<ScreenshotShooting::Outcome> outcome) { answer = std::move(outcome); });

    platform::testing::X11TestInput input(display.name(),
                                          platform::testing::X11TestInput::Source::program);
    ASSERT_NE(input.display(), nullptr);
    // The tool is ready once it holds the pointer.
    Display* probe = input.display();
    bool grabbed = false;
    const auto started = std::chrono::steady_clock::now();
    while (!grabbed &&
           std::chrono::steady_clock::now() - started < korvane::testing::kEventDeadline) {
        const int status = XGrabPointer(probe, DefaultRootWindow(probe), False, ButtonPressMask,
                                        GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime);
        if (status == GrabSuccess) {
            XUngrabPointer(probe, CurrentTime);
            XSync(probe, False);
            std::this_thread::sleep_for(10ms);
        } else {
            grabbed = true;
        }
    }
    ASSERT_TRUE(grabbed) << "the selection tool never took the pointer";
    input.moveTo(40, 30);
    std::this_thread::sleep_for(50ms);
    input.button(1, true);
    // The area starts where the first motion after the press is seen.
    input.moveTo(41, 31);
    std::this_thread::sleep_for(20ms);
    for (int step = 1; step <= 10; ++step) {
        input.moveTo(40 + step * 12, 30 + step * 8);
        std::this_thread::sleep_for(20ms);
    }
    // The tool takes the area from the motion it has seen when the button goes up.
    std::this_thread::sleep_for(200ms);
    input.button(1, false);

    const auto until = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!answer && std::chrono::steady_clock::now() < until) {
        main.runPending();
        std::this_thread::sleep_for(10ms);
    }
    if (restoreDisplay.empty())
        ::unsetenv("DISPLAY");
    else
        ::setenv("DISPLAY", restoreDisplay.c_str(), 1);
    ASSERT_TRUE(answer && *answer) << (answer ? (*answer).error().message : "no answer");
    ASSERT_EQ((*answer)->kind, OutcomeKind::shot);
    EXPECT_NEAR(static_cast<double>((*answer)->shot.pixelWidth), 120, 2);
    EXPECT_NEAR(static_cast<double>((*answer)->shot.pixelHeight), 80, 2);
}

}  // namespace
}  // namespace korvane
