// The Recording page and its microphone level test over the real recorder, the simulated audio
// system and virtual time.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <functional>

#include "dictation/capture/audio_recorder.h"
#include "dictation/views/recording/dictation_recording_page_model.h"
#include "dictation/views/recording/level_meter.h"
#include "dictation/views/recording/microphone_level_test_model.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/audio/named_sounds_sim.h"
#include "settings/app_settings_shortcuts.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::AudioSampleType;
using platform::MicrophoneAuthorization;

TEST(LevelMeterTest, FillColourWidthAndMarkFollowTheLevelScale) {
    struct Case {
        double level;
        bool active;
        LevelMeterFill fill;
        double width;
    };
    const Case cases[] = {
        {.level = 0.5, .active = true, .fill = LevelMeterFill::green, .width = 65},
        {.level = 0.8, .active = true, .fill = LevelMeterFill::yellow, .width = 104},
        {.level = 0.95, .active = true, .fill = LevelMeterFill::red, .width = 123.5},
        {.level = 0.7, .active = true, .fill = LevelMeterFill::yellow, .width = 91},
        {.level = 0.9, .active = true, .fill = LevelMeterFill::red, .width = 117},
        // Silence is a dot as wide as the meter is high; beyond the scale counts as its ends.
        {.level = 0, .active = true, .fill = LevelMeterFill::green, .width = 6},
        {.level = -3, .active = true, .fill = LevelMeterFill::green, .width = 6},
        {.level = 4, .active = true, .fill = LevelMeterFill::red, .width = 130},
        // Without a test the fill is clear whatever the level.
        {.level = 0.95, .active = false, .fill = LevelMeterFill::clear, .width = 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelMeterFill(c.level, c.active), c.fill) << c.level;
        EXPECT_DOUBLE_EQ(levelMeterFillWidth(c.level, c.active), c.width) << c.level;
    }
    // The mark's middle (offset + 1) stands at the threshold's place.
    EXPECT_DOUBLE_EQ(levelMeterMarkOffset(0.1) + 1, 13);
    EXPECT_DOUBLE_EQ(levelMeterMarkOffset(0.8) + 1, 104);
    EXPECT_DOUBLE_EQ(levelMeterMarkOffset(1.5) + 1, 130);
    EXPECT_LT(levelMeterMarkOffset(0), 0);
}

class RecordingSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    RecordingSettingsTest() {
        auto& devices = audio.devicesSim();
        devices.inputs = {{7, "usb-mic", "USB Microphone", 1}, {8, "built-in-mic", "Built-in", 1}};
        engine = audio.inputEngine();
        engine->setDevice(7, {16000.0, 1, AudioSampleType::float32, true});
        engine->setDevice(8, {16000.0, 1, AudioSampleType::float32, true});
        engine->setDefaultDevice(8);
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& queue = harness.mainQueue;
    platform::AudioSystemSim audio;
    platform::AudioInputEngineSim* engine = nullptr;
    AudioRecorder recorder{audio, queue};
    platform::NamedSoundsSim sounds;
};

TEST_F(RecordingSettingsTest, TheTestFollowsTheChosenInputADictationAndItsControl) {
    settings.inputDeviceUID.set("usb-mic");
    MicrophoneLevelTestModel test(settings, recorder);
    EXPECT_EQ(test.buttonTitle(), QStringLiteral("Test"));
    EXPECT_EQ(test.fill(), QStringLiteral("clear"));

    test.toggleTest();
    queue.runPending();
    EXPECT_EQ(test.buttonTitle(), QStringLiteral("Stop"));
    EXPECT_EQ(engine->recordingDevice(), std::optional<std::uint32_t>(7));
    recorder.level.set(0.8f);
    EXPECT_EQ(test.fill(), QStringLiteral("yellow"));
    EXPECT_NEAR(test.fillWidth(), 104, 1e-4);

    // Another microphone, chosen anywhere, moves the running test there.
    settings.inputDeviceUID.set("built-in-mic");
    queue.runPending();
    EXPECT_EQ(recorder.monitoringDeviceUID(), std::optional<std::string>("built-in-mic"));

    // A dictation takes the microphone over; when it ends the test resumes by itself.
    ASSERT_TRUE(recorder.start("usb-mic").ok());
    EXPECT_TRUE(test.testing());
    recorder.stop();
    queue.runPending();
    EXPECT_EQ(recorder.monitoringDeviceUID(), std::optional<std::string>("built-in-mic"));

    // The control going stops the capture.
    test.disappeared();
    EXPECT_FALSE(test.testing());
    EXPECT_FALSE(recorder.monitoringDeviceUID());
    EXPECT_FALSE(engine->isRunning());
}

TEST_F(RecordingSettingsTest, ARefusedOrFailedTestTurnsBackAndSaysWhy) {
    MicrophoneLevelTestModel test(settings, recorder);
    engine->failStarts(1, Error{"pulse.busy", "The input could not be opened."});
    test.toggleTest();
    queue.runPending();
    EXPECT_FALSE(test.testing()) << "a failed start must not look like a silent microphone";
    EXPECT_EQ(test.buttonTitle(), QStringLiteral("Test"));
    EXPECT_EQ(test.failure(), QStringLiteral("The input could not be opened."));

    // Trying again clears the line; a refusal gives one of its own.
    audio.devicesSim().authorization = MicrophoneAuthorization::notDetermined;
    test.toggleTest();
    EXPECT_EQ(test.failure(), QString());
    audio.devicesSim().answerMicrophoneRequests(false);
    queue.runPending();
    EXPECT_FALSE(test.testing());
    EXPECT_FALSE(test.failure().isEmpty());
}

TEST_F(RecordingSettingsTest, TheMarkShowsOnlyWithStopOnSilenceAndFollowsTheSensitivity) {
    DictationRecordingPageModel page({settings, recorder, sounds, queue});
    MicrophoneLevelTestModel& test = *page.levelTest();
    EXPECT_LT(test.markOffset(), 0);
    page.setStopOnSilence(true);
    EXPECT_NEAR(test.markOffset() + 1, 13, 1e-4);
    // Sensitivity runs the threshold backwards over the same range.
    page.setSensitivity(0.8);
    EXPECT_NEAR(settings.voiceThreshold.get(), 0.02, 1e-9);
    page.setSensitivity(0.02);
    EXPECT_NEAR(settings.voiceThreshold.get(), 0.8, 1e-9);
    EXPECT_NEAR(test.markOffset() + 1, 104, 1e-4);
    page.resetSensitivity();
    EXPECT_NEAR(page.sensitivity(), 0.72, 1e-9);
}

TEST_F(RecordingSettingsTest, DefaultsSlidersAndEscapeChoices) {
    DictationRecordingPageModel page({settings, recorder, sounds, queue});
    EXPECT_FALSE(page.stopOnSilence());
    EXPECT_NEAR(page.sensitivity(), 0.72, 1e-9);
    EXPECT_EQ(page.stopAfter(), 2);
    EXPECT_EQ(page.minSpeech(), 1);
    EXPECT_EQ(page.escapeIndex(), 0);
    EXPECT_EQ(
        page.escapeExplanation(),
        QStringLiteral("Esc throws the recording away \u2014 nothing is transcribed or typed."));
    EXPECT_TRUE(page.playSound());
    EXPECT_EQ(page.soundThemeIndex(), 0);
    EXPECT_FALSE(page.directInput());
    EXPECT_FALSE(page.keepOnClipboard());

    // Tenths within the ranges.
    page.setStopAfter(0.12);
    EXPECT_EQ(settings.speechSilenceTimeout.get(), 0.5);
    page.setStopAfter(2.34);
    EXPECT_DOUBLE_EQ(settings.speechSilenceTimeout.get(), 2.3);
    page.setStopAfter(9);
    EXPECT_EQ(settings.speechSilenceTimeout.get(), 3);
    page.setMinSpeech(0);
    EXPECT_EQ(settings.minSpeechDuration.get(), 0);
    EXPECT_EQ(page.stopAfterText(), QStringLiteral("3.0 sec"));

    // "Do Nothing" reads as itself whatever processAudioAfterEsc holds.
    page.setEscapeIndex(2);
    EXPECT_EQ(page.escapeIndex(), 2);
    settings.processAudioAfterEsc.set(true);
    EXPECT_EQ(page.escapeIndex(), 2);
    page.setEscapeIndex(1);
    EXPECT_EQ(escapeAction(settings), DictationEscapeAction::finish);
    EXPECT_EQ(page.escapeExplanation(),
              QStringLiteral(
                  "Esc stops the recording and inserts what you said, as your shortcut does."));
}

TEST_F(RecordingSettingsTest, PickingAThemePlaysItAndPreviewsOverlap) {
    DictationRecordingPageModel page({settings, recorder, sounds, queue});
    page.setSoundThemeIndex(0);
    EXPECT_TRUE(sounds.played.empty()) << "the theme already shown plays nothing";

    page.setSoundThemeIndex(2);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"Ping"});
    queue.advanceBy(440ms);
    EXPECT_EQ(sounds.played.size(), 1u);
    queue.advanceBy(10ms);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Ping", "Purr"}));

    sounds.played.clear();
    page.playPreview();
    queue.advanceBy(200ms);
    page.playPreview();
    queue.advanceBy(1s);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Ping", "Ping", "Purr", "Purr"}));

    // With the sounds off, another theme chosen elsewhere plays nothing.
    sounds.played.clear();
    page.setPlaySound(false);
    settings.soundTheme.set(SoundTheme::blowFrog);
    queue.advanceBy(1s);
    EXPECT_TRUE(sounds.played.empty());
}

// Each theme is named by the desktop's sounds it plays and stored by its own name: the picker
// read "Tink / Pop", "Morse / Sosumi" and the like, names of another desktop's sounds.
TEST_F(RecordingSettingsTest, EachThemeIsNamedByTheDesktopSoundsItPlays) {
    DictationRecordingPageModel page({settings, recorder, sounds, queue});
    const struct {
        SoundTheme theme;
        const char* label;
    } themes[] = {
        {SoundTheme::tinkPop, "Message / Information"},
        {SoundTheme::glassPop, "Complete / Information"},
        {SoundTheme::pingPurr, "Instant Message / Device Removed"},
        {SoundTheme::bottleSubmarine, "Attention / Log Out"},
        {SoundTheme::heroFunk, "Log In / Warning"},
        {SoundTheme::morseSosumi, "Question / Error"},
        {SoundTheme::blowFrog, "Plugged In / Unplugged"},
    };
    ASSERT_EQ(page.soundThemes().size(), static_cast<int>(std::size(themes)));
    // From the last, so that each choice changes the stored one.
    for (int index = page.soundThemes().size() - 1; index >= 0; --index) {
        const auto& shown = themes[index];
        EXPECT_EQ(page.soundThemes()[index].toStdString(), shown.label);
        page.setSoundThemeIndex(index);
        EXPECT_EQ(settings.soundTheme.get(), shown.theme) << shown.label;
        EXPECT_EQ(settings.defaults().get("soundTheme"),
                  platform::PlistValue(std::string(rawValue(shown.theme))))
            << shown.label;
    }
}

TEST_F(RecordingSettingsTest, APreviewCutShortStillEndsWithItsClosingSound) {
    {
        DictationRecordingPageModel page({settings, recorder, sounds, queue});
        page.playPreview();
    }
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Tink", "Pop"}));
    queue.advanceBy(1s);
    EXPECT_EQ(sounds.played.size(), 2u);
}

// Every switch of the page is drawn beside its own title: the two captioned rows of "Inserting
// Text" once left the first one's switch below its row, over the second one's.
TEST_F(RecordingSettingsTest, EverySwitchOfThePageStaysWithinItsRow) {
    DictationRecordingPageModel page({settings, recorder, sounds, queue});
    testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Dictation/DictationRecordingPage.qml", {560, 820},
                             {{"viewModel", QVariant::fromValue<QObject*>(&page)}}),
              "");
    scene.window.show();
    scene.window.grabWindow();

    int rows = 0;
    std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            const QString type = child->metaObject()->className();
            if (type.startsWith("SettingsSwitch_") &&
                QString(item->metaObject()->className()).startsWith("SwitchRow")) {
                ++rows;
                SCOPED_TRACE(item->property("title").toString().toStdString());
                EXPECT_GE(child->y(), 0);
                EXPECT_LE(child->y() + child->height(), item->height());
            }
            check(child);
        }
    };
    check(scene.root.get());
    EXPECT_EQ(rows, 4) << "Stop on Silence, Play Sound Effect and the two of Inserting Text";
}

}  // namespace
}  // namespace korvane
