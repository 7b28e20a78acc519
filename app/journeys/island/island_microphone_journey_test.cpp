// The island's microphone mute as a user meets it: with a USB microphone plugged in, the
// Microphone tool mutes it and the desktop's default input, a virtual microphone remapped from
// another source as many desktops set one up; a second microphone plugged in while muted is muted
// too, pressing the tool again unmutes them all, and muted once more the folded island's strip
// says the microphone is muted. Holding the tool opens the Microphone page, whose "Dictate With"
// list picks the USB microphone for dictation (stored at once) and whose big button mutes every
// input and unmutes again; on a desktop whose only input is the virtual one, the page's button
// mutes that one and says so.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using platform::testing::PulseAudioServer;

class IslandMicrophoneJourney : public Journey {
protected:
    ~IslandMicrophoneJourney() override {
        for (int module : plugged_)
            desktop().audio().unloadModule(module);
    }
    // Plugs in a source the sound server takes for a USB microphone.
    bool plugUsbMicrophone(const std::string& name) {
        std::string arguments = "master=";
        arguments.append(PulseAudioServer::kMonitor)
            .append(" source_name=")
            .append(name)
            .append(" source_properties='device.bus=usb device.description=")
            .append(name)
            .append("'");
        const auto module = desktop().audio().loadModule("module-remap-source", arguments);
        if (module)
            plugged_.push_back(*module);
        return module.has_value();
    }
    // The open island's Microphone tool: of the objects named so (the folded island's
    // muted-microphone strip is one too), the lowest on the screen, in the tools row.
    std::optional<ScreenRect> microphoneTool() {
        std::optional<ScreenRect> tool;
        waitFor(
            [&] {
                for (const ShownObject& shown : accessibleObjectsNamed("Korvane", {"Microphone"}))
                    if (shown.name == "Microphone" && (!tool || shown.frame.y > tool->y))
                        tool = shown.frame;
                return tool.has_value();
            },
            "the island shows its Microphone tool");
        return tool;
    }
    bool clickTheMicrophoneTool() {
        const std::optional<ScreenRect> tool = microphoneTool();
        if (!tool)
            return false;
        input().clickAt(tool->centreX(), tool->centreY());
        return alive("a click on the Microphone tool");
    }
    // The text the program stored under `key`, empty when none.
    std::string storedText(const std::string& key) {
        std::ifstream in(home() / ".config" / "Korvane" / "app.korvane.Korvane.json");
        const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object() || !settings.contains(key) || !settings[key].is_string())
            return {};
        return settings[key].get<std::string>();
    }
    bool sourceMuted(const std::string& name) {
        std::string answer;
        desktop().audio().pactl({"get-source-mute", name}, &answer);
        return answer.find("yes") != std::string::npos;
    }

private:
    std::vector<int> plugged_;
};

TEST_F(IslandMicrophoneJourney, TheMuteReachesEveryMicrophoneAndOnePluggedInLater) {
    ASSERT_TRUE(plugUsbMicrophone("journey_usb_mic"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Microphone"));
    EXPECT_TRUE(
        waitFor([&] { return sourceMuted("journey_usb_mic"); }, "the USB microphone is muted"));
    EXPECT_TRUE(waitFor([&] { return sourceMuted(PulseAudioServer::kMicrophone); },
                        "the desktop's default input, a virtual microphone, is muted"));

    ASSERT_TRUE(plugUsbMicrophone("journey_usb_mic_2"));
    EXPECT_TRUE(waitFor([&] { return sourceMuted("journey_usb_mic_2"); },
                        "a microphone plugged in while muted is muted at once"));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickTheMicrophoneTool());
    EXPECT_TRUE(waitFor(
        [&] {
            return !sourceMuted("journey_usb_mic") && !sourceMuted("journey_usb_mic_2") &&
                   !sourceMuted(PulseAudioServer::kMicrophone);
        },
        "pressing the tool again unmutes them all"));

    // Muted once more, the folded island says so in its strip.
    ASSERT_TRUE(clickTheMicrophoneTool());
    EXPECT_TRUE(waitFor([&] { return sourceMuted("journey_usb_mic"); },
                        "the USB microphone is muted again"));
    ASSERT_TRUE(leaveIslandFolded());
    EXPECT_TRUE(waitFor(
        [] {
            const auto values = accessibleDescriptions("Korvane", "Microphone");
            return std::find(values.begin(), values.end(), "Muted") != values.end();
        },
        "the folded island's strip says the microphone is muted"));
    finish();
}

TEST_F(IslandMicrophoneJourney, HoldingTheToolOpensThePageThatPicksTheDictationMicrophone) {
    ASSERT_TRUE(plugUsbMicrophone("journey_usb_mic"));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(hoverIslandOpen());
    const std::optional<ScreenRect> tool = microphoneTool();
    ASSERT_TRUE(tool);
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    ASSERT_TRUE(waitForText("Dictate With"));
    EXPECT_TRUE(waitForText("Listening Now"));
    EXPECT_TRUE(waitForShownNamed("System Default"));
    EXPECT_FALSE(sourceMuted("journey_usb_mic")) << "the hold opened the page, it did not mute";

    ASSERT_TRUE(clickNamed("journey_usb_mic"));
    EXPECT_TRUE(waitFor([&] { return storedText("inputDeviceUID") == "journey_usb_mic"; },
                        "the USB microphone is stored as the dictation's input"));
    ASSERT_TRUE(clickNamed("Mute"));
    EXPECT_TRUE(waitFor(
        [&] {
            return sourceMuted("journey_usb_mic") && sourceMuted(PulseAudioServer::kMicrophone);
        },
        "the page's button mutes the microphone and the default input"));
    EXPECT_TRUE(waitForText("Microphone Muted"));
    ASSERT_TRUE(clickNamed("Unmute"));
    EXPECT_TRUE(waitFor([&] { return !sourceMuted("journey_usb_mic"); }, "and unmutes it again"));
    ASSERT_TRUE(clickNamed("System Default"));
    EXPECT_TRUE(waitFor([&] { return storedText("inputDeviceUID").empty(); },
                        "System Default stores the empty UID"));
    finish();
}

// The journey's desktop as it comes: its one input, and the default, is the virtual microphone.
TEST_F(IslandMicrophoneJourney, WhereTheOnlyInputIsVirtualThePageMutesItAndSaysSo) {
    ASSERT_TRUE(hoverIslandOpen());
    const std::optional<ScreenRect> tool = microphoneTool();
    ASSERT_TRUE(tool);
    input().holdAt(tool->centreX(), tool->centreY(), 900ms);
    ASSERT_TRUE(waitForText("Microphone On"));
    ASSERT_TRUE(clickNamed("Mute"));
    EXPECT_TRUE(waitFor([&] { return sourceMuted(PulseAudioServer::kMicrophone); },
                        "the page's button mutes the virtual microphone"));
    EXPECT_TRUE(waitForText("Microphone Muted")) << "the page still says the microphone is on";
    ASSERT_TRUE(clickNamed("Unmute"));
    EXPECT_TRUE(waitFor([&] { return !sourceMuted(PulseAudioServer::kMicrophone); },
                        "and unmutes it again"));
    EXPECT_TRUE(waitForText("Microphone On"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
