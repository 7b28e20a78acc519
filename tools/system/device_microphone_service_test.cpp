#include "tools/system/device_microphone_service.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/microphone_inputs_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::MicrophoneInput;

MicrophoneInput microphone(std::uint32_t id, float volume = 0.6f, bool canMute = true) {
    return MicrophoneInput{.id = id,
                           .uid = "mic-" + std::to_string(id),
                           .name = "Microphone " + std::to_string(id),
                           .canMute = canMute,
                           .muted = false,
                           .volume = volume};
}

class DeviceMicrophoneServiceTest : public ::testing::Test {
protected:
    DeviceMicrophoneServiceTest() {
        // 3 stands for a remapped source, as many desktops make the default.
        inputs.devices = {microphone(1), microphone(2), microphone(3)};
        inputs.defaultDevice = 1;
    }
    const MicrophoneInput& device(std::uint32_t id) { return *inputs.find(id); }

    ManualScheduler scheduler;
    platform::MicrophoneInputsSim inputs;
    platform::DefaultsDomainSim defaults{"app.korvane.Korvane"};
    DeviceMicrophoneService service{inputs, defaults, scheduler, 4242};
};

TEST_F(DeviceMicrophoneServiceTest, MuteSilencesEveryInputTheRemappedDefaultToo) {
    inputs.defaultDevice = 3;
    service.startListening();
    service.mute();
    EXPECT_TRUE(device(1).muted);
    EXPECT_TRUE(device(2).muted);
    EXPECT_TRUE(device(3).muted) << "the default input, remapped, is what applications hear";
    EXPECT_TRUE(service.isMuted.get());
    EXPECT_EQ(defaults.boolFor("microphoneMuteWanted"), true);
    // Unmuted elsewhere, one input hears again: the microphone no longer reads muted.
    inputs.setMuted(2, false);
    scheduler.advanceBy(150ms);
    EXPECT_FALSE(service.isMuted.get()) << "muted only while every input is";
    service.unmute();
    for (std::uint32_t id : {1u, 2u, 3u})
        EXPECT_FALSE(device(id).muted) << id;
    EXPECT_FALSE(service.isMuted.get());
    EXPECT_EQ(defaults.boolFor("microphoneMuteWanted"), false);
    EXPECT_FALSE(defaults.get("microphoneMuteSavedLevels")) << "no empty dictionary stored";
}

TEST_F(DeviceMicrophoneServiceTest, OneWithoutAMuteIsTurnedDownAndComesBackAtItsLevel) {
    inputs.devices = {microphone(1), microphone(2, 0.002f, false), microphone(4, 0.001f, false)};
    MicrophoneInput noUid = microphone(5, 0.4f, false);
    noUid.uid.reset();
    inputs.devices.push_back(noUid);
    service.startListening();
    service.mute();
    EXPECT_EQ(device(2).volume, 0.0f);
    EXPECT_EQ(device(4).volume, 0.001f) << "already silent: left alone";
    EXPECT_EQ(device(5).volume, 0.0f);
    const auto saved = defaults.dictionaryFor("microphoneMuteSavedLevels");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 2u);
    EXPECT_NEAR(*saved->at("mic-2").as<double>(), 0.002, 1e-6);
    EXPECT_TRUE(saved->contains("5")) << "no UID: saved under its id";
    EXPECT_TRUE(service.isMuted.get());

    service.unmute();
    EXPECT_NEAR(*device(2).volume, 0.002f, 1e-6) << "its saved level";
    EXPECT_EQ(device(4).volume, 0.75f) << "silent with nothing saved comes back at 0.75";
    EXPECT_EQ(device(5).volume, 0.75f) << "levels are looked up by UID only";
    EXPECT_FALSE(defaults.get("microphoneMuteSavedLevels"));
}

TEST_F(DeviceMicrophoneServiceTest, AMicrophoneThatTakesNoMuteShowsAsStillLive) {
    inputs.refuseMute = {2};
    inputs.find(2)->volume.reset();
    service.startListening();
    service.mute();
    EXPECT_TRUE(device(1).muted);
    EXPECT_FALSE(service.isMuted.get()) << "one microphone still hears";
}

TEST_F(DeviceMicrophoneServiceTest, AMicrophonePluggedInWhileMutedIsMutedWithinAMoment) {
    service.startListening();
    service.mute();
    inputs.plug(microphone(7));
    inputs.changed();  // a burst of changes gives one refresh
    EXPECT_FALSE(device(7).muted);
    scheduler.advanceBy(150ms);
    EXPECT_TRUE(device(7).muted);
    EXPECT_TRUE(service.isMuted.get());
    // Unmuting it elsewhere shows the microphones as live again.
    inputs.setMuted(7, false);
    scheduler.advanceBy(150ms);
    EXPECT_FALSE(service.isMuted.get());
}

TEST_F(DeviceMicrophoneServiceTest, AfterALaunchTheWishIsDroppedWhenTheMicrophoneIsAudible) {
    defaults.set("microphoneMuteWanted", true);
    service.startListening();
    EXPECT_FALSE(device(1).muted) << "nothing is new at the first refresh";
    EXPECT_EQ(defaults.boolFor("microphoneMuteWanted"), false);
    EXPECT_FALSE(service.isMuted.get());
}

TEST_F(DeviceMicrophoneServiceTest, DevicesListEveryInputWithAUidVirtualOnesToo) {
    MicrophoneInput noUid = microphone(5);
    noUid.uid.reset();
    inputs.devices.push_back(noUid);
    service.startListening();
    EXPECT_EQ(service.devices.get(),
              (std::vector<MicrophoneService::InputDevice>{
                  {1, "mic-1", "Microphone 1"}, {2, "mic-2", "Microphone 2"},
                  {3, "mic-3", "Microphone 3"}}));
    // A device unplugged leaves the list at the next refresh.
    inputs.devices.erase(inputs.devices.begin());
    inputs.changed();
    scheduler.advanceBy(150ms);
    ASSERT_EQ(service.devices.get().size(), 2U);
    EXPECT_EQ(service.devices.get().front().uid, "mic-2");
}

TEST_F(DeviceMicrophoneServiceTest, ListeningAppsAreOnePerProgramAndNeverThisOne) {
    inputs.recording = {{100, "obs", "OBS Studio"},
                        {101, "obs", "OBS Studio"},
                        {4242, "korvane", "Korvane"},
                        {300, "", ""},
                        {400, "arecord", ""}};
    EXPECT_EQ(service.currentListeningApps(),
              (std::vector<MicrophoneService::ListeningApp>{
                  {"obs", "OBS Studio"}, {"300", "300"}, {"arecord", "arecord"}}));
    {
        Subscription tracking = service.trackListeningApps();
        EXPECT_EQ(service.listeningApps.get().size(), 3u);
        inputs.recording.clear();
        scheduler.advanceBy(2s);
        EXPECT_TRUE(service.listeningApps.get().empty());
    }
    inputs.recording = {{100, "obs", "OBS Studio"}};
    scheduler.advanceBy(4s);
    EXPECT_TRUE(service.listeningApps.get().empty()) << "not tracked while nobody looks";
}

TEST_F(DeviceMicrophoneServiceTest, AListeningProgramIsNamedByItsDesktopEntry) {
    int reads = 0;
    DeviceMicrophoneService named{inputs, defaults, scheduler, 4242,
                                  [&reads](const std::string& program) -> std::optional<std::string> {
                                      ++reads;
                                      if (program == "obs")
                                          return "OBS Studio";
                                      return std::nullopt;
                                  }};
    const std::string markup = "<b>" + std::string(10000, 'x') + "</b>";
    inputs.recording = {{100, "obs", "obs-studio"}, {200, "arecord", markup}, {300, "", ""}};
    EXPECT_EQ(named.currentListeningApps(),
              (std::vector<MicrophoneService::ListeningApp>{
                  {"obs", "OBS Studio"}, {"arecord", markup}, {"300", "300"}}))
        << "without an entry the program's own name stands, as it is";
    named.currentListeningApps();
    EXPECT_EQ(reads, 2) << "each program's entry is read once";
}

}  // namespace
}  // namespace korvane
