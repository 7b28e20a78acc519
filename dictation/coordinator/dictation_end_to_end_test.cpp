// One dictation as a user makes it, through the program's real pieces on a private X server and a
// private PulseAudio daemon: the dictation shortcut (the right Ctrl key held) pressed through XTest
// reaches the coordinator through the X11 key tap; speech made by espeak-ng is played into the
// null sink whose monitor the default microphone hears; the recorder captures it over PulseAudio
// and the live session of the platform transcriber (PocketSphinx) recognises it; releasing the
// key stops it, and the text injector types or pastes the result through XTest into a Qt text
// window of another process, or straight into a focused text item of the program's own window.
// Only what the road does not need stands in: no clean-up engine, and an accessibility port that
// reads no caret. What is asserted is the road (the text arrives once, where the caret was, and
// the history and statistics record it), never what was recognised.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/testing/gui_application.h"
#include "platform/testing/text_window_process.h"

#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/scheduling/serial_queue.h"
#include "core/text/unicode_text.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_test_environment.h"
#include "dictation/injection/injected_text_insertion.h"
#include "dictation/injection/text_injector.h"
#include "dictation/seam/insertion_seam.h"
#include "dictation/transcription/pocketsphinx_transcriber.h"
#include "dictation/transcription/transcription_service.h"
#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/linux/display/screens_x11.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/linux/input/own_text_focus_qt.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/input/synthetic_keyboard_xtest.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/x11/x11_test_input.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using RecordingCoordinatorState = RecordingCoordinator::State;
using platform::testing::PulseAudioServer;
using platform::testing::TextWindowProcess;
using platform::testing::X11TestInput;

// Generous for a machine that runs many tests at once: every wait ends as soon as its condition
// holds.
constexpr int kDeadlineMs = 60'000;

// The program's pieces over the real adapters, as the program builds them, on the test's display
// and audio server.
struct DictationRoad {
    DictationRoad()
        : rawInput(platform::X11InputConnection::open()),
          tap(rawInput.get()),
          recorder(audio, mainQueue),
          transcription({transcriptionQueue, mainQueue,
                         [this](ModelEngine) {
                             return std::make_shared<PocketSphinxTranscriber>(
                                 PocketSphinxEnvironment{analyzer, [] { return "en-US"; }});
                         },
                         [this](ModelEngine) -> Executor& { return transcriberQueue; }}),
          injector(keyboard, pasteboard, ownText, mainQueue),
          insertion(injector, ownText) {
        // The road without a clean-up model: the recognised text goes in as it is.
        settings.cleanupEnabled.set(false);
        // The text window is the frontmost application; its caret cannot be read.
        accessibility.frontmost = platform::AccessibleApplication{0, "text-window"};
        coordinator = std::make_unique<RecordingCoordinator>(world.environment());
    }

    platform::QtMainScheduler mainQueue;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    std::unique_ptr<platform::X11InputConnection> rawInput;
    platform::KeyEventTapX11 tap;
    platform::AudioSystemPulse audio;
    AudioRecorder recorder;
    platform::SpeechAnalyzerPocketSphinx analyzer;
    SerialQueue transcriptionQueue{"test.transcription"};
    SerialQueue transcriberQueue{"test.transcriber"};
    TranscriptionService transcription;
    platform::SyntheticKeyboardXTest keyboard;
    platform::PasteboardQt pasteboard;
    platform::OwnTextFocusQt ownText;
    platform::ScreensX11 screens{""};
    dictation::TextInjector injector;
    dictation::InjectedTextInsertion insertion;
    platform::AccessibilitySim accessibility;
    korvane::testing::CoordinatorTestEnvironment world{{mainQueue, settings, recorder,
                                                        transcription, tap, pasteboard,
                                                        accessibility, screens, insertion}};
    HistoryStore& history = world.history;
    StatsStore& stats = world.stats;
    platform::PathsSim& paths = world.paths;
    std::unique_ptr<RecordingCoordinator> coordinator;
};

class DictationEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The program's own window draws in software: the GL driver that xcb would load is
        // unloaded again at exit with allocations the leak checker cannot place.
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        audioServer = PulseAudioServer::shared();
        ASSERT_NE(audioServer, nullptr) << PulseAudioServer::reason();
    }

    // Runs the event loop until `done` holds or the deadline passes.
    static bool pumpUntil(const std::function<bool()>& done) {
        return platform::testing::processEventsUntil(done, kDeadlineMs);
    }

    // Holds the dictation shortcut (the right Ctrl key) on the user's own keyboard, not the
    // program's synthetic one, while `speech` plays, releases it and waits for the dictation to
    // finish; the finished dictation's history record.
    std::optional<TranscriptionRecord> dictate(DictationRoad& road,
                                               const std::vector<float>& speech) {
        RecordingCoordinator& coordinator = *road.coordinator;
        coordinator.start();
        EXPECT_TRUE(coordinator.shortcutReady.get()) << "the key tap is installed";
        X11TestInput user(std::getenv("DISPLAY"), X11TestInput::Source::user);
        EXPECT_TRUE(user.ready());
        user.press(XK_Control_R);
        if (!pumpUntil(
                [&] { return coordinator.state.get() == RecordingCoordinatorState::recording; })) {
            ADD_FAILURE() << "holding the right Ctrl key started no recording: "
                          << coordinator.statusMessage.get().value_or("no message");
            return std::nullopt;
        }
        // Speaks while the program keeps running its event loop, as it would.
        auto played =
            std::async(std::launch::async, [&] { return audioServer->play(speech, 16000.0); });
        EXPECT_TRUE(pumpUntil(
            [&] { return played.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_TRUE(played.get()) << "the speech could not be played";
        user.release(XK_Control_R);
        if (!pumpUntil(
                [&] { return coordinator.state.get() == RecordingCoordinatorState::idle; })) {
            ADD_FAILURE() << "the dictation did not finish";
            return std::nullopt;
        }
        EXPECT_FALSE(coordinator.statusMessage.get()) << *coordinator.statusMessage.get();
        if (road.history.records.get().size() != 1u) {
            ADD_FAILURE() << road.history.records.get().size() << " history records";
            return std::nullopt;
        }
        return road.history.records.get().front();
    }

    PulseAudioServer* audioServer = nullptr;
};

// A window of the program's own with an editable Qt Quick text item.
struct OwnTextWindow {
    OwnTextWindow() {
        component->setData("import QtQuick\nTextEdit { width: 300; height: 100 }", QUrl());
        item.reset(component->create());
        field = qobject_cast<QQuickItem*>(item.get());
        if (field)
            field->setParentItem(window->contentItem());
        window->resize(320, 120);
    }
    ~OwnTextWindow() {
        item.reset();
        component.reset();
        engine.reset();
        window.reset();
        // What they left for later goes now, while the application it needs is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQmlComponent> component = std::make_unique<QQmlComponent>(engine.get());
    std::unique_ptr<QObject> item;
    QQuickItem* field = nullptr;
};

// The text the seam rules make of `text` at a caret with this context, joined to its
// surroundings.
std::string joinedAtCaret(const std::string& before, const std::string& text,
                          const std::string& after, const CaretContext& context) {
    const InsertionSeam::Plan plan = InsertionSeam::decide(text, context);
    return prefixOfCharacters(before, graphemeClusters(before).size() -
                                          static_cast<std::size_t>(plan.deleteBefore)) +
           RecordingCoordinator::composeInsertion(text, plan) + after;
}

TEST_F(DictationEndToEndTest, SpeechAfterTheShortcutArrivesOnceAtTheCaretAndIsRecorded) {
    const std::string before = "Dear Ann,\n";
    const std::string after = "\nBest wishes, Bo";
    TextWindowProcess window(before + after,
                             TextWindowProcess::CaretAt{static_cast<int>(before.size())});
    ASSERT_TRUE(window.ready()) << "the text window did not start";
    const std::vector<float> speech =
        platform::testing::espeakSpeech("please send me the report today", 0.3, 1.0);
    ASSERT_FALSE(speech.empty());

    DictationRoad road;
    const auto record = dictate(road, speech);
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->text.empty());
    // The caret's surroundings are not read here: the text goes in as the seam rules join it to
    // an unknown context.
    const std::string expected = joinedAtCaret(before, record->text, after, CaretContext{});
    EXPECT_TRUE(pumpUntil([&] { return window.text() == expected; }))
        << "the window holds \"" << window.text() << "\", expected \"" << expected << "\"";

    const double spoken = static_cast<double>(speech.size()) / 16000.0;
    EXPECT_EQ(record->modelName, "PocketSphinx");
    EXPECT_GE(record->duration, spoken - 0.5) << "the recording covers the speech";
    EXPECT_TRUE(std::filesystem::exists(road.history.fileURL()));

    ASSERT_EQ(road.stats.days.get().size(), 1u);
    const DailyUsage today = road.stats.days.get().front();
    EXPECT_EQ(today.sessions, 1);
    std::istringstream words(record->text);
    EXPECT_EQ(today.words, std::distance(std::istream_iterator<std::string>(words),
                                         std::istream_iterator<std::string>()));
    EXPECT_DOUBLE_EQ(today.seconds, record->duration);
    EXPECT_EQ(StatsStore(road.paths, road.mainQueue.clock()).days.get(), road.stats.days.get())
        << "the statistics are on disk";
}

TEST_F(DictationEndToEndTest, InTheProgramsOwnFocusedTextItemTheTextGoesStraightToTheCaret) {
    const std::string before = "Dear Ann.";
    const std::string after = " See you soon.";
    OwnTextWindow own;
    QQuickItem* field = own.field;
    ASSERT_NE(field, nullptr) << own.component->errorString().toStdString();
    field->setProperty("text", QString::fromStdString(before + after));
    field->setProperty("cursorPosition", static_cast<int>(before.size()));
    own.window->show();
    own.window->requestActivate();
    field->forceActiveFocus();
    ASSERT_TRUE(pumpUntil([&] { return QGuiApplication::focusObject() == field; }))
        << "the program's own text item did not get the focus";

    DictationRoad road;
    const auto clipboardChanges = road.pasteboard.changeCount();
    const auto record = dictate(road, platform::testing::espeakSpeech("see you later", 0.3, 1.0));
    ASSERT_TRUE(record);
    // Its context is read from the item itself.
    const CaretContext context{before, after, std::nullopt};
    EXPECT_EQ(field->property("text").toString().toStdString(),
              joinedAtCaret(before, record->text, after, context));
    EXPECT_EQ(road.pasteboard.changeCount(), clipboardChanges) << "no paste, no keys";
}

}  // namespace
}  // namespace korvane
