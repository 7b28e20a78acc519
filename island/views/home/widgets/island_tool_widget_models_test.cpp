// The Home widgets over the tools' services, as their models and views show them: the System
// Monitor widget's meters and busiest apps, and the run of the monitor it holds while it shows;
// the medium Now Playing card's panel buttons; the Focus widget's mode, its dimming while Focus
// switches and its press; the Clipboard widget's clips, their ages moving on with the minutes, a
// click's paste or copy, and a clip's text drawn as plain text; the Calculator widget's readout and
// Copy Result over the real calculator; the Emoji widget's picks and clicks over the real picker;
// the capture widgets' countdown and clock ticks and the presses of every widget's button; the
// medium Timer's preset lengths.

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/polish_models/polish_model.h"
#include "island/home/widgets/tools/island_emoji_widget_picks.h"
#include "island/island_model.h"
#include "island/testing/island_requests_fake.h"
#include "island/tools/focus_mode_colors.h"
#include "island/views/home/widgets/capture/island_camera_mirror_widget_model.h"
#include "island/views/home/widgets/capture/island_screen_recording_widget_model.h"
#include "island/views/home/widgets/capture/island_screenshot_widget_model.h"
#include "island/views/home/widgets/media/island_now_playing_widget_model.h"
#include "island/views/home/widgets/system/island_system_monitor_widget_face.h"
#include "island/views/home/widgets/system/island_system_monitor_widget_model.h"
#include "island/views/home/widgets/system_tools/island_focus_widget_model.h"
#include "island/views/home/widgets/timers/island_timer_widget_model.h"
#include "island/views/home/widgets/tools/island_calculator_widget_model.h"
#include "island/views/home/widgets/tools/island_clipboard_widget_model.h"
#include "island/views/home/widgets/tools/island_emoji_widget_model.h"
#include "island/views/home/widgets/voice/island_voice_widget_models.h"
#include "island/views/island_actions_object.h"
#include "island/views/testing/island_clipboard_rig.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model.h"
#include "settings/testing/settings_fixture.h"
#include "tools/calculator/calculator_number_text.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/calculator/testing/calculator_lines.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "tools/camera_mirror/testing/camera_mirror_controller_sim.h"
#include "tools/clipboard/testing/clipboard_history_stand.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/system_monitor/testing/system_monitor_service_sim.h"
#include "tools/testing/focus_service_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

namespace tool_widget_models {

constexpr std::uint64_t kGiB = 1024ull * 1024 * 1024;

SystemSnapshot snapshotWith(std::optional<double> cpu, std::optional<MemoryUsage> memory) {
    SystemSnapshot snapshot;
    if (cpu) {
        CPULoad load;
        load.total = *cpu;
        snapshot.cpu = load;
    }
    snapshot.memory = memory;
    return snapshot;
}

AppUsage appUsing(const char* name, double cpu, AppUsage::Kind kind = AppUsage::Kind::app) {
    AppUsage app;
    app.id = name;
    app.name = name;
    app.kind = kind;
    app.cpu = cpu;
    return app;
}

// The Text items under `item` that draw a clip's text.
void collectClipTexts(QQuickItem* item, std::vector<QQuickItem*>& texts) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String("clipText") && child->isVisible())
            texts.push_back(child);
        collectClipTexts(child, texts);
    }
}

}  // namespace tool_widget_models

using tool_widget_models::appUsing;
using tool_widget_models::kGiB;
using tool_widget_models::snapshotWith;

TEST(IslandSystemMonitorWidgetFace, MetersShowTheLoadAndTheMemoryInThePressuresColour) {
    using Colour = IslandMonitorMeterFace::Colour;
    const struct {
        MemoryUsage memory;
        const char* value;
        double fraction;
        Colour colour;
        const char* help;
    } cases[] = {
        {{16 * kGiB, 4 * kGiB, 2 * kGiB, 2 * kGiB, 5 * kGiB, 1 * kGiB, MemoryPressure::normal},
         "50%",
         0.5,
         Colour::green,
         "8 GB of 16 GB used, pressure Normal"},
        {{16 * kGiB, 8 * kGiB, 4 * kGiB, 0, 0, 0, MemoryPressure::warning},
         "75%",
         0.75,
         Colour::amber,
         "12 GB of 16 GB used, pressure High"},
        // More in use than there is fills the bar and no more.
        {{8 * kGiB, 8 * kGiB, 2 * kGiB, 0, 0, 0, MemoryPressure::critical},
         "100%",
         1.0,
         Colour::red,
         "10 GB of 8 GB used, pressure Critical"},
        // No physical memory read: nothing to divide by.
        {{0, 1 * kGiB, 0, 0, 0, 0, MemoryPressure::normal},
         "0%",
         0.0,
         Colour::green,
         "1 GB of 0 bytes used, pressure Normal"},
    };
    for (const auto& c : cases) {
        const auto face = islandSystemMonitorWidgetFace(snapshotWith(0.456, c.memory), "en_US");
        EXPECT_EQ(face.cpu.value, "46%");
        EXPECT_DOUBLE_EQ(islandMeterFill(face.cpu.fraction), 0.456);
        EXPECT_EQ(face.cpu.accessibleValue, "46%");
        EXPECT_EQ(face.memory.value, c.value) << c.help;
        EXPECT_DOUBLE_EQ(islandMeterFill(face.memory.fraction), c.fraction) << c.help;
        EXPECT_EQ(face.memory.colour, c.colour) << c.help;
        EXPECT_EQ(face.memory.help, c.help);
        EXPECT_EQ(face.memory.accessibleValue, c.help);
    }
    EXPECT_EQ(islandMonitorMeterColor(Colour::amber), QColor(250, 178, 25));
    EXPECT_EQ(islandMonitorMeterColor(Colour::red), QColor(208, 59, 59));
    EXPECT_EQ(islandMonitorMeterColor(Colour::green), QColor(12, 163, 12));
}

TEST(IslandSystemMonitorWidgetFace, WithoutAReadingAMeterShowsADashOverAnEmptyWhiteBar) {
    for (const auto& snapshot :
         {std::optional<SystemSnapshot>(), std::optional(snapshotWith(std::nullopt, {}))}) {
        const auto face = islandSystemMonitorWidgetFace(snapshot, "en_US");
        for (const auto* meter : {&face.cpu, &face.memory}) {
            EXPECT_FALSE(meter->value);
            EXPECT_EQ(islandMeterFill(meter->fraction), 0);
            EXPECT_EQ(meter->colour, IslandMonitorMeterFace::Colour::white);
            EXPECT_EQ(meter->accessibleValue, "\u2014");
        }
        EXPECT_EQ(face.memory.help, "");
        EXPECT_TRUE(face.apps.empty());
    }
    // Only the meter without its reading falls back.
    const auto cpuOnly = islandSystemMonitorWidgetFace(snapshotWith(0.1, std::nullopt), "en_US");
    EXPECT_EQ(cpuOnly.cpu.value, "10%");
    EXPECT_FALSE(cpuOnly.memory.value);

    const struct {
        std::optional<double> fraction;
        double fill;
    } fills[] = {{std::nullopt, 0}, {-0.2, 0}, {std::nan(""), 0}, {1.3, 1}, {0.456, 0.456}};
    for (const auto& c : fills)
        EXPECT_DOUBLE_EQ(islandMeterFill(c.fraction), c.fill);
}

TEST(IslandSystemMonitorWidgetFace, ListsTheThreeBusiestAppsWithTheSystemProcessesRow) {
    SystemSnapshot snapshot = snapshotWith(0.3, std::nullopt);
    snapshot.apps = {appUsing("Editor", 9.94), appUsing("Browser", 42),
                     appUsing("make", 9.95, AppUsage::Kind::process), appUsing("Idle", 0.1)};
    snapshot.systemProcessesCPU = 12;
    const auto face = islandSystemMonitorWidgetFace(snapshot, "en_US");
    ASSERT_EQ(face.apps.size(), 3u);
    EXPECT_EQ(face.apps[0].name, "Browser");
    EXPECT_EQ(face.apps[0].cpu, "42%");
    EXPECT_EQ(face.apps[0].symbol, "terminal.fill");
    EXPECT_FALSE(face.apps[0].dimmed);
    EXPECT_EQ(face.apps[1].symbol, "gearshape.2.fill");
    EXPECT_TRUE(face.apps[1].dimmed);
    EXPECT_EQ(face.apps[2].name, "make");
    EXPECT_EQ(face.apps[2].cpu, "10%");

    // Fewer ranked apps give as many rows; one digit shows below 9.95 %.
    snapshot.apps = {appUsing("Editor", 9.94)};
    snapshot.systemProcessesCPU.reset();
    const auto few = islandSystemMonitorWidgetFace(snapshot, "en_US");
    ASSERT_EQ(few.apps.size(), 1u);
    EXPECT_EQ(few.apps[0].cpu, "9.9%");
}

class IslandToolWidgetModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
};

TEST_F(IslandToolWidgetModelsTest, TheMonitorWidgetReadsTheMachineOnlyWhileItShows) {
    korvane::testing::SystemMonitorServiceSim monitor;
    IslandSystemMonitorWidgetModel widget(monitor);
    EXPECT_EQ(widget.cpuValue(), "\u2014");
    EXPECT_EQ(monitor.heldRuns, 0);
    {
        korvane::testing::QmlScene scene;
        const auto problem =
            scene.load("import Korvane.Island\nIslandSystemMonitorWidgetLayout { medium: true }\n",
                       {264, 128}, {{"face", QVariant::fromValue(&widget)}});
        ASSERT_TRUE(problem.empty()) << problem;
        EXPECT_EQ(monitor.heldRuns, 1);
        QSignalSpy redrawn(&widget, &IslandSystemMonitorWidgetModel::readingChanged);
        SystemSnapshot snapshot = snapshotWith(0.25, std::nullopt);
        snapshot.apps = {appUsing("Browser", 30)};
        monitor.snapshot.set(snapshot);
        EXPECT_EQ(redrawn.count(), 1);
        EXPECT_EQ(widget.cpuValue(), "25%");
        EXPECT_DOUBLE_EQ(widget.cpuFill(), 0.25);
        ASSERT_EQ(widget.apps().size(), 1);
        EXPECT_EQ(widget.apps().front().toMap()["name"], "Browser");
    }
    // The view went, and the run with it.
    EXPECT_EQ(monitor.heldRuns, 0);
    EXPECT_FALSE(widget.isMonitoring());
}

// The medium widget's busiest apps: an application with an icon shows it, one without and a
// plain process the symbol on a faint square; each icon is asked of the monitor's cache.
TEST_F(IslandToolWidgetModelsTest, TheMonitorWidgetShowsEachAppsIconElseItsSymbol) {
    korvane::testing::TempFolder folder;
    const std::string iconFile = (folder.path() / "browser.png").string();
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    ASSERT_TRUE(icon.save(QString::fromStdString(iconFile)));
    korvane::testing::SystemMonitorServiceSim monitor;
    monitor.icons = {{"/apps/browser.desktop", iconFile}};
    SystemSnapshot snapshot = snapshotWith(0.25, std::nullopt);
    snapshot.apps = {appUsing("Browser", 30), appUsing("Notes", 20),
                     appUsing("make", 10, AppUsage::Kind::process)};
    snapshot.apps[0].bundleURL = "/apps/browser.desktop";
    snapshot.apps[1].bundleURL = "/apps/notes.desktop";
    monitor.snapshot.set(snapshot);
    IslandSystemMonitorWidgetModel widget(monitor);
    korvane::testing::QmlScene scene;
    const auto problem =
        scene.load("import Korvane.Island\nIslandSystemMonitorWidgetLayout { medium: true }\n",
                   {264, 128}, {{"face", QVariant::fromValue(&widget)}});
    ASSERT_TRUE(problem.empty()) << problem;
    const auto rowOf = [&](const char* name) {
        return korvane::testing::shownItem(scene.root.get(), "", [&](QQuickItem* item) {
            return korvane::testing::accessibleName(item) == name;
        });
    };
    const auto iconOf = [](QQuickItem* row) {
        return korvane::testing::shownItem(row, "QQuickImage", [](QQuickItem* image) {
            return image->property("source").toUrl().isLocalFile();
        });
    };
    const auto glyphOf = [](QQuickItem* row) {
        return korvane::testing::shownItem(row, "SymbolIcon");
    };
    for (const char* name : {"Browser", "Notes", "make"})
        ASSERT_NE(rowOf(name), nullptr) << name;
    ASSERT_NE(iconOf(rowOf("Browser")), nullptr);
    EXPECT_EQ(iconOf(rowOf("Browser"))->property("source").toUrl().toLocalFile().toStdString(),
              iconFile);
    EXPECT_EQ(glyphOf(rowOf("Browser")), nullptr);
    for (const char* name : {"Notes", "make"}) {
        EXPECT_EQ(iconOf(rowOf(name)), nullptr) << name;
        ASSERT_NE(glyphOf(rowOf(name)), nullptr) << name;
        EXPECT_EQ(glyphOf(rowOf(name))->property("symbol").toString(), "terminal.fill") << name;
    }
    EXPECT_EQ(monitor.askedIcons,
              (std::vector<std::string>{"/apps/browser.desktop", "/apps/notes.desktop"}));
}

class IslandClipboardWidgetModelTest : public IslandToolWidgetModelsTest,
                                       protected korvane::testing::IslandClipboardRig {
protected:
    Clip clipOf(const std::string& preview, WallTime at) {
        Clip clip;
        clip.id = Uuid::random();
        clip.kind = ClipKind::text;
        clip.firstCopiedAt = at;
        clip.lastCopiedAt = at;
        clip.preview = preview;
        clip.digest = std::string(32, '0');
        return clip;
    }
    IslandClipboardWidgetModel widget{stand.service, settings, actions, main};
};

TEST_F(IslandClipboardWidgetModelTest, AClickPastesOrCopiesTheClipAsTheSettingSays) {
    settings.clipboardHistoryEnabled.set(true);
    stand.service.access.set(ClipboardAccess::allowed);
    EXPECT_EQ(widget.message(), "Nothing copied yet");
    const Clip newest = clipOf("newest", main.now());
    setClips({newest, clipOf("older", main.now() - 5min)});
    ASSERT_EQ(widget.clips().size(), 1);
    const QString id = widget.clips().front().toMap()["id"].toString();
    EXPECT_EQ(id.toStdString(), newest.id.toString());

    settings.clipboardClickPastes.set(true);
    widget.use(id);
    EXPECT_EQ(requests.calls.back(), "useClip " + newest.id.toString() + " " +
                                         std::to_string(static_cast<int>(ClipUse::paste)));
    settings.clipboardClickPastes.set(false);
    EXPECT_TRUE(widget.clips().front().toMap()["help"].toString().endsWith("Click to copy"));
    widget.use(id);
    EXPECT_EQ(requests.calls.back(), "useClip " + newest.id.toString() + " " +
                                         std::to_string(static_cast<int>(ClipUse::copy)));
    // An id that is none does nothing.
    const auto before = requests.calls.size();
    widget.use("not an id");
    EXPECT_EQ(requests.calls.size(), before);
}

TEST_F(IslandClipboardWidgetModelTest, RowAgesMoveOnAtTheNextMinuteOnlyWhileRowsShow) {
    settings.clipboardHistoryEnabled.set(true);
    stand.service.access.set(ClipboardAccess::allowed);
    setClips({clipOf("a", main.now() - 30s)});
    widget.setMedium(true);
    const QString fresh = widget.clips().front().toMap()["age"].toString();
    EXPECT_FALSE(fresh.isEmpty());
    QSignalSpy redrawn(&widget, &IslandClipboardWidgetModel::clipsChanged);
    // Within the minute nothing changes; past 60 seconds the relative text shows.
    main.advanceBy(std::chrono::duration_cast<Duration>(29s));
    EXPECT_EQ(widget.clips().front().toMap()["age"].toString(), fresh);
    main.advanceBy(std::chrono::duration_cast<Duration>(61s));
    EXPECT_NE(widget.clips().front().toMap()["age"].toString(), fresh);
    EXPECT_GE(redrawn.count(), 1);

    // The small card shows no age and keeps no minute ticking.
    widget.setMedium(false);
    redrawn.clear();
    main.advanceBy(std::chrono::duration_cast<Duration>(10min));
    EXPECT_EQ(redrawn.count(), 0);
}

TEST_F(IslandClipboardWidgetModelTest, AClipsMarkupIsDrawnAsTheTextItIs) {
    settings.clipboardHistoryEnabled.set(true);
    stand.service.access.set(ClipboardAccess::allowed);
    const std::string markup = "<img src=\"https://example.com/x.png\"><b>bold</b>";
    setClips({clipOf(markup, main.now())});
    for (const bool medium : {false, true}) {
        korvane::testing::QmlScene scene;
        const auto problem = scene.load(
            medium ? "import Korvane.Island\nIslandClipboardWidgetLayout { medium: true }\n"
                   : "import Korvane.Island\nIslandClipboardWidgetLayout { medium: false }\n",
            {medium ? 264 : 128, 128}, {{"face", QVariant::fromValue(&widget)}});
        ASSERT_TRUE(problem.empty()) << problem;
        std::vector<QQuickItem*> texts;
        tool_widget_models::collectClipTexts(scene.root.get(), texts);
        ASSERT_EQ(texts.size(), 1u) << "medium " << medium;
        EXPECT_EQ(texts.front()->property("text").toString().toStdString(), markup);
        // Plain text: the tags are characters to draw, never an image or bold type.
        EXPECT_EQ(texts.front()->property("textFormat").toInt(), Qt::PlainText);
    }
}

class IslandCalculatorWidgetModelTest : public IslandToolWidgetModelsTest {
protected:
    CalculatorEnvironment environment() {
        return {
            .keyboard = &keyboard,
            .store = &store,
            .keyboardIsTaken = [] { return false; },
            .canPostKeys = [] { return true; },
            .type = [](const std::string&) {},
            .readClipboard = [this] { return clipboard; },
            .writeClipboard = [this](const std::string& text) { clipboard = text; },
            .frontApp = [] { return std::optional<CalculatorTarget>(); },
            .locale = [] { return std::string("en_US"); },
            .now = [this] { return main.now(); },
        };
    }
    void press(const std::string& keys) {
        for (const CalculatorKey& key : korvane::testing::calculatorKeys(keys))
            calculator.press(key);
    }
    std::string expression(const std::string& words) const {
        return calculatorExpressionText(korvane::testing::calculatorLine(words), {});
    }

    ManualScheduler main;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsCalculatorStore store{defaults.standard()};
    std::optional<std::string> clipboard;
    std::vector<CalculatorReport> reports;
    CapturingCalculatorService calculator{environment()};
    IslandCalculatorWidgetModel widget{calculator};

    void SetUp() override {
        calculator.report = [this](CalculatorReport report) { reports.push_back(report); };
    }
};

TEST_F(IslandCalculatorWidgetModelTest, ShowsTheLineItsPreviewTheAnswerAndThenTheTapesNewest) {
    // Nothing yet: a dimmed 0 and no copy.
    EXPECT_EQ(widget.value(), "0");
    EXPECT_EQ(widget.tone(), IslandWidgetFaceModel::Faint);
    EXPECT_EQ(widget.buttonSymbol(), "");

    press("12 + 3");
    EXPECT_EQ(widget.value().toStdString(), expression("12 + 3"));
    EXPECT_EQ(widget.caption(), "= 15");
    EXPECT_EQ(widget.tone(), IslandWidgetFaceModel::Plain);
    EXPECT_TRUE(widget.valueKeepsEnd());
    EXPECT_EQ(widget.buttonSymbol(), "doc.on.doc");
    EXPECT_EQ(widget.buttonLabel(), "Copy Result");
    press("=");
    EXPECT_EQ(widget.value(), "15");
    EXPECT_EQ(widget.caption().toStdString(), expression("12 + 3") + " =");

    // The line cleared: the newest record of the tape, copied as it stands.
    press("clear");
    EXPECT_EQ(widget.value(), "15");
    EXPECT_EQ(widget.caption().toStdString(), expression("12 + 3") + " =");
    const auto tape = calculator.history.get();
    widget.pressButton();
    EXPECT_EQ(clipboard, "15");
    EXPECT_EQ(calculator.history.get(), tape);
    EXPECT_EQ(reports.back(), CalculatorReport::copied);

    // A lone number is no sum: no preview.
    press("12");
    EXPECT_EQ(widget.value(), "12");
    EXPECT_EQ(widget.caption(), "");
}

TEST_F(IslandCalculatorWidgetModelTest, CopyResultCompletesAPendingSumAndReportsNothingToCopy) {
    const struct {
        const char* keys;
        std::optional<std::string> copied;
        std::size_t records;
        CalculatorReport report;
    } cases[] = {
        {"2 * 4", "8", 1, CalculatorReport::copied},
        {"7", "7", 0, CalculatorReport::copied},
        {"5 / 0", std::nullopt, 0, CalculatorReport::nothingToCopy},
    };
    for (const auto& c : cases) {
        calculator.clearHistory();
        press("clear");
        clipboard.reset();
        press(c.keys);
        widget.pressButton();
        EXPECT_EQ(clipboard, c.copied) << c.keys;
        EXPECT_EQ(calculator.history.get().size(), c.records) << c.keys;
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), c.report) << c.keys;
    }
    // A line that does not evaluate shows no preview.
    press("clear");
    press("5 / 0");
    EXPECT_EQ(widget.caption(), "");
}

namespace tool_widget_models {

// The eight starters and six more emoji; the last takes skin tones.
std::shared_ptr<const EmojiCatalog> widgetCatalogue() {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    for (const char* starter : kIslandStarterEmoji)
        emoji.push_back({starter, EmojiCategory::smileysAndPeople, std::nullopt});
    for (int i = 0; i < 6; ++i)
        emoji.push_back({"e" + std::to_string(i), EmojiCategory::objects, std::nullopt});
    emoji.back().tones = std::vector<std::string>{"e5a", "e5b", "e5c", "e5d", "e5e"};
    for (std::size_t i = 0; i < emoji.size(); ++i) {
        const std::string name = "name " + std::to_string(i);
        entries.emplace_back(name, std::vector<EmojiWords>{{name, {}}});
    }
    return std::make_shared<const EmojiCatalog>(std::move(emoji), std::move(entries));
}

}  // namespace tool_widget_models

class IslandEmojiWidgetModelTest : public IslandToolWidgetModelsTest {
protected:
    IslandEmojiWidgetModelTest()
        : picker(EmojiEnvironment{
              .keyboard = &keyboard,
              .store = &store,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return true; },
              .type =
                  [this](const std::string& text, std::function<void()> done) {
                      typed.push_back(text);
                      if (done)
                          done();
                  },
              .writeClipboard = [this](const std::string& text) { clipboard = text; },
              .frontApp = [] { return std::optional<CalculatorTarget>(); },
              .loadCatalog =
                  [](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                      loaded(tool_widget_models::widgetCatalogue());
                  },
              .now = [] { return WallTime(std::chrono::seconds(1'800'000'000)); },
          }),
          widget(picker) {
        picker.report = [this](EmojiReport report) { reports.push_back(report); };
    }

    QStringList shown() const {
        QStringList texts;
        for (const QVariant& pick : widget.emoji())
            texts.push_back(pick.toMap()["text"].toString());
        return texts;
    }

    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsEmojiStore store{defaults.standard()};
    std::vector<std::string> typed;
    std::optional<std::string> clipboard;
    std::vector<EmojiReport> reports;
    PickingEmojiService picker;
    IslandEmojiWidgetModel widget;
};

TEST_F(IslandEmojiWidgetModelTest, ShowsTheMostUsedFirstToppedUpWithStarters) {
    // Before the catalogue is read the six slots are empty, and the tile says why rather than
    // stand blank.
    EXPECT_TRUE(widget.emoji().isEmpty());
    EXPECT_EQ(widget.waitingText(), "Loading emoji\u2026");
    // The Emoji page's grid of ten columns: two rows of frequently used emoji.
    picker.setColumns(10);
    widget.prepare();
    // No use yet: the first six starters.
    QStringList starters;
    for (const char* starter : kIslandStarterEmoji)
        starters.push_back(starter);
    EXPECT_EQ(shown(), starters.mid(0, 6));
    EXPECT_EQ(widget.waitingText(), "");

    const auto catalogue = tool_widget_models::widgetCatalogue();
    picker.use(catalogue->emoji[8], EmojiUse::copy);
    picker.use(catalogue->emoji[2], EmojiUse::copy);
    picker.rebuildSections(false);
    const QStringList picks = shown();
    ASSERT_EQ(picks.size(), 6);
    // The two used come first, then the first four starters not among them.
    EXPECT_TRUE(picks.mid(0, 2).contains("e0"));
    EXPECT_TRUE(picks.mid(0, 2).contains(kIslandStarterEmoji[2]));
    EXPECT_EQ(picks.mid(2), (QStringList{kIslandStarterEmoji[0], kIslandStarterEmoji[1],
                                         kIslandStarterEmoji[3], kIslandStarterEmoji[4]}));

    // With more than six used, only the first six show and no starter.
    for (int i = 0; i < 6; ++i)
        picker.use(catalogue->emoji[8 + static_cast<std::size_t>(i)], EmojiUse::copy);
    picker.rebuildSections(false);
    ASSERT_EQ(shown().size(), 6);
    // No starter tops the grid up: those never used stay out.
    for (const std::size_t unused : {0u, 1u, 3u, 4u, 5u, 6u, 7u})
        EXPECT_FALSE(shown().contains(kIslandStarterEmoji[unused]));
}

TEST_F(IslandEmojiWidgetModelTest, TheKeysHeldChooseWhatAClickDoesInTheChosenTone) {
    const struct {
        bool shift;
        bool alt;
        EmojiUse use;
    } uses[] = {{false, false, EmojiUse::insert},
                {true, false, EmojiUse::insertKeepingOpen},
                {false, true, EmojiUse::copy},
                {true, true, EmojiUse::copy}};
    for (const auto& c : uses)
        EXPECT_EQ(islandEmojiWidgetUse(c.shift, c.alt), c.use);

    widget.prepare();
    widget.use(0, false, false);
    EXPECT_EQ(typed.back(), kIslandStarterEmoji[0]);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), EmojiReport::inserted);
    widget.use(0, true, true);
    EXPECT_EQ(clipboard, kIslandStarterEmoji[0]);
    EXPECT_EQ(reports.back(), EmojiReport::copied);
    // A slot without a pick does nothing.
    const auto before = typed.size();
    widget.use(9, false, false);
    EXPECT_EQ(typed.size(), before);

    // A tone shows and types the toned variant; the name stays the untoned emoji's.
    const auto catalogue = tool_widget_models::widgetCatalogue();
    picker.use(catalogue->emoji[13], EmojiUse::copy);
    picker.setSkinTone(EmojiSkinTone::medium);
    picker.rebuildSections(false);
    const auto picks = widget.emoji();
    int toned = -1;
    for (int i = 0; i < picks.size(); ++i)
        if (picks[i].toMap()["text"] == "e5c")
            toned = i;
    ASSERT_GE(toned, 0);
    EXPECT_EQ(picks[toned].toMap()["name"].toString().toStdString(), catalogue->name("e5"));
    widget.use(toned, false, true);
    EXPECT_EQ(clipboard, "e5c");
}

class IslandButtonWidgetModelsTest : public IslandToolWidgetModelsTest {
protected:
    ManualScheduler main;
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

TEST_F(IslandButtonWidgetModelsTest, CaptureWidgetsCountDownAndTickTheRecordingClockOnItsSeconds) {
    korvane::testing::ScreenshotServiceSim screenshots;
    ScreenshotService::Status countdown;
    countdown.kind = ScreenshotService::Status::Kind::countingDown;
    countdown.endsAt = main.now() + std::chrono::duration_cast<Duration>(4500ms);
    screenshots.status.set(countdown);
    IslandScreenshotWidgetModel shot(screenshots, &settings, actions, main);
    EXPECT_EQ(shot.value(), "5");
    main.advanceBy(std::chrono::duration_cast<Duration>(500ms));
    EXPECT_EQ(shot.value(), "4");
    shot.pressButton();
    EXPECT_EQ(requests.calls.back(), "press screenshot");

    korvane::testing::ScreenRecordingServiceSim recorder;
    ScreenRecordingService::Status recording;
    recording.kind = ScreenRecordingService::Status::Kind::recording;
    recording.clock.runningSince = main.now() - std::chrono::duration_cast<Duration>(400ms);
    recording.clock.banked = 0.3;
    recorder.status.set(recording);
    IslandScreenRecordingWidgetModel clock(recorder, actions, main);
    EXPECT_EQ(clock.value(), "0:00");
    // 0.7 s recorded: the clock turns to 0:01 as the recorded time passes the second.
    main.advanceBy(std::chrono::duration_cast<Duration>(250ms));
    EXPECT_EQ(clock.value(), "0:00");
    main.advanceBy(std::chrono::duration_cast<Duration>(60ms));
    EXPECT_EQ(clock.value(), "0:01");
    main.advanceBy(std::chrono::duration_cast<Duration>(1s));
    EXPECT_EQ(clock.value(), "0:02");
    clock.pressButton();
    EXPECT_EQ(requests.calls.back(), "press screenRecording");
}

TEST_F(IslandButtonWidgetModelsTest, TheMediumTimerShowsThePresetsAndAChipStartsItsLength) {
    korvane::testing::TimerServiceSim timer;
    IslandTimerWidgetModel widget(main, timer, actions);
    korvane::testing::QmlScene scene;
    const auto problem = scene.load(
        "import Korvane.Island\nIslandWidgetContent { width: 264; height: 128 }\n", {264, 128},
        {{"widget", "timer"}, {"medium", true}, {"face", QVariant::fromValue(&widget)}});
    ASSERT_TRUE(problem.empty()) << problem;
    // Rows and columns place their items when a frame is drawn.
    QSignalSpy drawn(&scene.window, &QQuickWindow::frameSwapped);
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    ASSERT_TRUE(drawn.count() > 0 || drawn.wait());
    const auto chipNamed = [&](const char* label) {
        return korvane::testing::shownItem(scene.root.get(), "IslandButton", [&](QQuickItem* b) {
            return korvane::testing::shownItem(b, "QQuickText", [&](QQuickItem* t) {
                       return t->property("text") == QString::fromUtf8(label);
                   }) != nullptr;
        });
    };
    const auto fill = [](QQuickItem* chip) {
        return chip->property("contentItem")
            .value<QQuickItem*>()
            ->property("color")
            .value<QColor>();
    };
    const QColor accent = QColor::fromRgbF(1.0f, 0.6f, 0.2f);
    QQuickItem* value = korvane::testing::shownItem(
        scene.root.get(), "IslandWidgetFittedText",
        [](QQuickItem* text) { return text->property("text") == "5:00"; });
    ASSERT_NE(value, nullptr) << "the length the next start runs";
    const QRectF valueBox = value->mapRectToScene({0, 0, value->width(), value->height()});

    // Four chips share the row under the time, inside the tile; none is lit while off.
    std::vector<QQuickItem*> chips;
    for (const char* label : {"1 min", "3 min", "5 min", "10 min"}) {
        QQuickItem* chip = chipNamed(label);
        ASSERT_NE(chip, nullptr) << label;
        const QRectF box = chip->mapRectToScene({0, 0, chip->width(), chip->height()});
        EXPECT_GE(box.top(), valueBox.bottom()) << label;
        EXPECT_LE(box.bottom(), 128 - 12 + 0.5) << label;
        EXPECT_NEAR(box.height(), 24, 0.5) << label;
        EXPECT_NE(fill(chip), accent) << label;
        chips.push_back(chip);
    }
    EXPECT_NEAR(chips[0]->width(), chips[3]->width(), 0.5);
    for (std::size_t i = 1; i < chips.size(); ++i)
        EXPECT_GE(chips[i]->mapToScene({0, 0}).x(),
                  chips[i - 1]->mapToScene({chips[i - 1]->width(), 0}).x())
            << "side by side";
    EXPECT_LE(chips[3]->mapToScene({chips[3]->width(), 0}).x(), 264 - 12 + 0.5);

    // A click on 3 min starts that length through the island's timer actions.
    const QPointF centre = chips[1]->mapToScene({chips[1]->width() / 2, chips[1]->height() / 2});
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    ASSERT_FALSE(requests.calls.empty());
    EXPECT_EQ(requests.calls.back(), "startTimer 180");

    // The chip of the countdown's asked length is lit while it runs; 120 s lights none.
    timer.start(180);
    EXPECT_EQ(fill(chipNamed("3 min")), accent);
    EXPECT_NE(fill(chipNamed("5 min")), accent);
    timer.start(120);
    for (const char* label : {"1 min", "3 min", "5 min", "10 min"})
        EXPECT_NE(fill(chipNamed(label)), accent) << label;
}

// The Focus on shows its name in its mode's colour with "Turn off <name>"; while a request runs
// the face is dimmed; a press before the desktop's modes are known waits on the host (the lock
// screen holds it until the unlock), after that it presses the Focus tool at once.
TEST_F(IslandButtonWidgetModelsTest, TheFocusWidgetShowsTheFocusDimsWhileSwitchingAndPresses) {
    korvane::testing::FocusServiceSim focus;
    focus.state.set(FocusStatus::off());
    std::vector<std::function<void()>> heldBack;
    IslandFocusWidgetModel widget(focus, actions,
                                  [&](std::function<void()> press) { heldBack.push_back(press); });
    korvane::testing::QmlScene scene;
    const auto problem = scene.load(
        "import Korvane.Island\nIslandWidgetContent { width: 128; height: 128 }\n", {128, 128},
        {{"widget", "focus"}, {"medium", false}, {"face", QVariant::fromValue(&widget)}});
    ASSERT_TRUE(problem.empty()) << problem;
    const auto shownText = [&](const QString& text) {
        return korvane::testing::shownItem(
            scene.root.get(), "", [&](QQuickItem* item) { return item->property("text") == text; });
    };
    const auto button = [&] {
        return korvane::testing::shownItem(scene.root.get(), "IslandWidgetButton");
    };
    ASSERT_NE(shownText("Off"), nullptr);
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->property("label").toString(), "Do Not Disturb");
    EXPECT_FALSE(button()->property("isOn").toBool());

    widget.pressButton();
    ASSERT_EQ(heldBack.size(), 1u) << "the modes are not known yet";
    EXPECT_TRUE(requests.calls.empty());
    heldBack.front()();
    ASSERT_EQ(requests.calls.size(), 1u);
    EXPECT_EQ(requests.calls.back(), "press focus");

    focus.directory.set(FocusDirectory{{{FocusMode::doNotDisturb, FocusAvailability::available}}});
    focus.waitingActions.set(1);
    QQuickItem* layout = korvane::testing::shownItem(scene.root.get(), "IslandWidgetSmallLayout");
    ASSERT_NE(layout, nullptr);
    EXPECT_DOUBLE_EQ(layout->opacity(), 0.55) << "dimmed while Focus switches";
    widget.pressButton();
    EXPECT_EQ(heldBack.size(), 1u);
    EXPECT_EQ(requests.calls.back(), "press focus") << "the dimmed widget still takes its press";
    EXPECT_EQ(requests.calls.size(), 2u);

    focus.waitingActions.set(0);
    focus.state.set(FocusStatus::on(FocusMode::sleep, "Sleep"));
    EXPECT_DOUBLE_EQ(layout->opacity(), 1);
    ASSERT_NE(shownText("Sleep"), nullptr);
    EXPECT_EQ(button()->property("label").toString(), "Turn off Sleep");
    EXPECT_TRUE(button()->property("isOn").toBool());
    const platform::RgbColor sleep = focusModeTint(FocusMode::sleep);
    EXPECT_EQ(widget.tint(),
              QColor::fromRgbF(static_cast<float>(sleep.red), static_cast<float>(sleep.green),
                               static_cast<float>(sleep.blue)));
    EXPECT_EQ(widget.symbol(), "bed.double.fill");
}

// The medium Now Playing card's Sound Mixer button and the playlists button of its transport row
// open the Music page with that panel open; the playlists are read afresh first, and a player
// that lists none offers no such button.
TEST_F(IslandButtonWidgetModelsTest, TheNowPlayingCardsPanelButtonsOpenTheMusicPageWithTheirPanel) {
    korvane::testing::NowPlayingServiceSim nowPlaying;
    nowPlaying.isMusicRunning.set(true);
    nowPlaying.track.set(NowPlayingTrack{"Blue Hour", "The Quiet Hours", "Dusk", 240.0});
    nowPlaying.state.set(PlaybackState::playing);
    IslandModel island(IslandMetrics{}, main);
    IslandNowPlayingWidgetModel widget(nowPlaying, main, true, &island);
    korvane::testing::QmlScene scene;
    const auto problem =
        scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandNowPlayingCard.qml", {264, 128},
                       {{"face", QVariant::fromValue(&widget)}, {"width", 264}, {"height", 128}});
    ASSERT_TRUE(problem.empty()) << problem;
    const auto named = [&](const char* name) {
        return korvane::testing::shownItem(scene.root.get(), "", [&](QQuickItem* item) {
            return korvane::testing::accessibleName(item) == name;
        });
    };
    EXPECT_EQ(named("Playlists"), nullptr) << "the player lists no playlists";
    QQuickItem* mixer = named("Sound Mixer");
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(mixer, "clicked"));
    EXPECT_EQ(island.tab.get(), IslandTab::music);
    EXPECT_EQ(island.musicPanel.get(), IslandMusicPanel::mixer);

    island.show(IslandTab::home);
    nowPlaying.offersPlaylists.set(true);
    QQuickItem* playlists = named("Playlists");
    ASSERT_NE(playlists, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(playlists, "clicked"));
    EXPECT_EQ(nowPlaying.calls.back(), "loadPlaylists");
    EXPECT_EQ(island.tab.get(), IslandTab::music);
    EXPECT_EQ(island.musicPanel.get(), IslandMusicPanel::playlists);
}

TEST_F(IslandButtonWidgetModelsTest, VoiceWidgetsSendTheirOneActionAndFollowTheirState) {
    DictationIndicator indicator(main);
    IslandDictateWidgetModel dictate(indicator, settings, actions, main);
    dictate.pressButton();
    ASSERT_EQ(requests.assistant.dictations.size(), 1u);
    EXPECT_EQ(requests.assistant.dictations.back(), IslandDictationAction::toggle);
    indicator.phase.set(DictationIndicator::Phase::recording(main.now()));
    main.advanceBy(std::chrono::duration_cast<Duration>(1100ms));
    EXPECT_EQ(dictate.value(), "0:01");
    indicator.phase.set(DictationIndicator::Phase::processing());
    dictate.pressButton();
    EXPECT_EQ(requests.assistant.dictations.size(), 1u) << "no button while processing";

    korvane::testing::MicrophoneServiceSim microphone;
    IslandMicrophoneWidgetModel mute(microphone, settings, actions);
    EXPECT_EQ(mute.value(), "On");
    mute.pressButton();
    ASSERT_EQ(requests.assistant.microphones.size(), 1u);
    EXPECT_EQ(requests.assistant.microphones.back().kind, IslandMicrophoneAction::Kind::toggleMute);
    microphone.isMuted.set(true);
    EXPECT_EQ(mute.value(), "Muted");

    korvane::testing::IslandAssistantGlanceSim glance;
    IslandAssistantWidgetModel assistant(glance, actions, main);
    assistant.pressButton();
    ASSERT_EQ(requests.assistant.actions.size(), 1u);
    EXPECT_EQ(
        requests.assistant.actions.back(),
        (IslandAssistantAction{IslandAssistantAction::Kind::listen, AssistantMode::liveAnswers}));
    glance.modes.set({AssistantMode::meetingNotes, AssistantMode::liveAnswers});
    assistant.pressButton();
    EXPECT_EQ(
        requests.assistant.actions.back(),
        (IslandAssistantAction{IslandAssistantAction::Kind::stop, AssistantMode::meetingNotes}));
    EXPECT_EQ(assistant.value(), "Listening");
}

TEST_F(IslandButtonWidgetModelsTest, TheChatWidgetNamesTheChatsEngineAndAsksOnItsButton) {
    settings.assistantChatEngineID.set(std::string(PolishEngineChoice::kBuiltinID));
    settings.polishModelID.set(PolishModel::all().back().id);
    IslandChatWidgetModel chat(settings, actions);
    EXPECT_EQ(chat.caption().toStdString(), PolishModel::all().back().name);
    EXPECT_EQ(chat.value(), "Ask Korvane");
    EXPECT_EQ(chat.tone(), IslandWidgetFaceModel::Quiet);
    EXPECT_TRUE(chat.valueIsText());
    EXPECT_EQ(chat.valueLines(), 2);
    EXPECT_EQ(chat.buttonSymbol(), "arrow.up");
    EXPECT_FALSE(chat.buttonOn());
    // The button in chat violet.
    EXPECT_EQ(chat.buttonTint(), QColor::fromRgbF(0.68f, 0.55f, 1.0f));

    // Choosing a remote engine for the chat names it at once; a removed one says so.
    const RemoteModel remote{.id = Uuid::random(), .name = "Studio <b>Llama</b>"};
    settings.remoteModels.set({remote});
    settings.assistantChatEngineID.set(PolishEngineChoice::remote(remote.id).id());
    EXPECT_EQ(chat.caption(), "Studio <b>Llama</b>");
    settings.remoteModels.set({});
    EXPECT_EQ(chat.caption(), "Removed model");

    chat.pressButton();
    ASSERT_FALSE(requests.assistant.actions.empty());
    EXPECT_EQ(requests.assistant.actions.back(),
              IslandAssistantAction{IslandAssistantAction::Kind::ask});
}

// A dictation being processed shows the working dots in the value's place, in the style's tint;
// a listening assistant its recording dot beside its button. At rest neither shows.
TEST_F(IslandButtonWidgetModelsTest, VoiceWidgetsShowTheirWorkUnderWayAsTheIslandsMarks) {
    // Each face's layout in a scene of its own, kept for the test.
    std::vector<std::unique_ptr<korvane::testing::QmlScene>> scenes;
    const auto shown = [&scenes](IslandWidgetFaceModel& face, const char* type) -> QQuickItem* {
        auto& scene = scenes.emplace_back(std::make_unique<korvane::testing::QmlScene>());
        const auto problem = scene->load("import Korvane.Island\nIslandWidgetSmallLayout {}\n",
                                         {124, 124}, {{"face", QVariant::fromValue(&face)}});
        EXPECT_TRUE(problem.empty()) << problem;
        return scene->root ? korvane::testing::shownItem(scene->root.get(), type) : nullptr;
    };
    DictationIndicator indicator(main);
    IslandDictateWidgetModel dictate(indicator, settings, actions, main);
    EXPECT_EQ(shown(dictate, "IslandThinkingDots"), nullptr) << "idle";
    indicator.phase.set(DictationIndicator::Phase::processing());
    QQuickItem* dots = shown(dictate, "IslandThinkingDots");
    ASSERT_NE(dots, nullptr) << "no working dots while the dictation is processed";
    EXPECT_EQ(dots->property("diameter").toDouble(), 6);
    EXPECT_EQ(dots->property("tint").value<QColor>(), dictate.tint());
    EXPECT_EQ(dots->parentItem()->height(), 26) << "in a row 26 high";
    EXPECT_EQ(shown(dictate, "IslandRecordingDot"), nullptr);

    korvane::testing::IslandAssistantGlanceSim glance;
    IslandAssistantWidgetModel assistant(glance, actions, main);
    EXPECT_EQ(shown(assistant, "IslandRecordingDot"), nullptr) << "not listening";
    glance.modes.set({AssistantMode::liveAnswers});
    QQuickItem* dot = shown(assistant, "IslandRecordingDot");
    ASSERT_NE(dot, nullptr) << "no recording dot while the assistant listens";
    EXPECT_EQ(dot->width(), 7);
    EXPECT_EQ(shown(assistant, "IslandThinkingDots"), nullptr);
}

TEST_F(IslandButtonWidgetModelsTest, TheChatWidgetsInvitationWrapsInTheTextFont) {
    IslandChatWidgetModel chat(settings, actions);
    korvane::testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandWidgetSmallLayout {}\n",
                                    {124, 124}, {{"face", QVariant::fromValue(&chat)}});
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* value = korvane::testing::shownItem(
        scene.root.get(), "IslandWidgetFittedText",
        [](QQuickItem* text) { return text->property("text") == "Ask Korvane"; });
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("font").value<QFont>().pixelSize(), 15);
    EXPECT_EQ(value->property("maximumLineCount").toInt(), 2);
    EXPECT_NEAR(value->property("color").value<QColor>().alphaF(), 0.45, 0.005);
}

TEST_F(IslandButtonWidgetModelsTest, TheCameraMirrorWidgetFollowsTheMirrorAndNamesItsCamera) {
    // A camera whose name looks like markup: the caption draws its characters.
    const std::string name = "<b>Desk</b> &amp; Cam";
    platform::CameraCaptureSim camera;
    camera.list = {{.id = "usb-desk", .name = name}};
    CameraMirrorService service{camera};
    korvane::testing::CameraMirrorControllerSim mirror;
    IslandCameraMirrorWidgetModel widget(mirror, &service, actions);

    EXPECT_EQ(widget.symbol().toStdString(), "web.camera");
    EXPECT_EQ(widget.value().toStdString(), "Off");
    EXPECT_EQ(widget.tone(), IslandWidgetFaceModel::Dim);
    EXPECT_EQ(widget.buttonSymbol().toStdString(), "power");
    EXPECT_EQ(widget.buttonLabel().toStdString(), "Show Camera Mirror");
    EXPECT_FALSE(widget.buttonOn());
    EXPECT_FALSE(widget.buttonTakesIcon());
    widget.pressButton();
    EXPECT_EQ(requests.calls.back(), "press cameraMirror");

    // Shown before the camera list is read: on, but no camera to name.
    QSignalSpy redraws(&widget, &IslandWidgetFaceModel::faceChanged);
    mirror.show(std::nullopt, {720, 868});
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(widget.symbol().toStdString(), "web.camera.fill");
    EXPECT_EQ(widget.value().toStdString(), "On");
    EXPECT_EQ(widget.tone(), IslandWidgetFaceModel::Tint);
    EXPECT_EQ(widget.valueColor(), widget.tint());
    EXPECT_EQ(widget.caption().toStdString(), "");
    EXPECT_EQ(widget.buttonLabel().toStdString(), "Hide Camera Mirror");
    EXPECT_TRUE(widget.buttonOn());
    EXPECT_EQ(widget.accessibilityValue().toStdString(), "On");

    service.wanted = true;
    service.refreshDevices();
    service.apply();
    EXPECT_EQ(widget.caption().toStdString(), name);
    korvane::testing::QmlScene scene;
    const auto problem = scene.load("import Korvane.Island\nIslandWidgetSmallLayout {}\n",
                                    {128, 128}, {{"face", QVariant::fromValue(&widget)}});
    ASSERT_TRUE(problem.empty()) << problem;
    // The captions shown (the layout measures a caption with a hidden copy of it).
    std::vector<QQuickItem*> captions;
    const auto collect = [&](const auto& self, QQuickItem* item) -> void {
        for (QQuickItem* child : item->childItems()) {
            if (child->isVisible() && child->property("text").toString().toStdString() == name)
                captions.push_back(child);
            self(self, child);
        }
    };
    collect(collect, scene.root.get());
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions.front()->property("textFormat").toInt(), Qt::PlainText);

    // The camera unplugged while the mirror shows: still on, no longer named.
    camera.replaceDevices({});
    EXPECT_EQ(widget.caption().toStdString(), "");
    EXPECT_EQ(widget.value().toStdString(), "On");

    mirror.hide();
    EXPECT_EQ(widget.value().toStdString(), "Off");
    EXPECT_EQ(widget.caption().toStdString(), "");
}

}  // namespace
}  // namespace korvane
