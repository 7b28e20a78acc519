// Every control the registered views show answers a press: a press through the accessibility
// interface (as a screen reader presses, and as the views' conventions make every control
// press) changes what the view shows (a page, a menu, a message), opens or closes a window,
// reaches the view model (which changes its state or takes the press outside the view through
// its links), or reaches the desktop (a link opened, the clipboard written, a file chooser
// asked). A control that does none of these does nothing, and fails with its view and its name;
// a press that makes the view warn (a binding loop, a type error) fails with the warning.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/testing/view_shards.h"
#include "app/view_registry/view_loader.h"
#include "island/testing/island_requests_counter.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/user_notifications_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/qml_warnings/qml_warning_collector.h"
#include "ui/testing/catalogue_watch.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// Counts the signals of an object and every object below it, as they were when counting began.
class SignalCount {
public:
    explicit SignalCount(QObject* root) {
        if (root)
            watch(*root);
    }

    qsizetype total() const {
        qsizetype sum = 0;
        for (const auto& spy : spies_)
            sum += spy->count();
        return sum;
    }

private:
    void watch(QObject& object) {
        const QMetaObject* meta = object.metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies_.push_back(std::make_unique<QSignalSpy>(&object, method));
        }
        for (QObject* child : object.children())
            watch(*child);
    }

    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

// What the desktop's sims have been asked to do so far.
struct DesktopEffects {
    std::size_t opened = 0;
    std::size_t settings = 0;
    std::size_t launches = 0;
    std::int64_t clipboard = 0;
    std::size_t choosers = 0;
    std::size_t notifications = 0;

    bool operator==(const DesktopEffects&) const = default;
};

DesktopEffects desktopEffects(const platform::PlatformPorts& ports) {
    DesktopEffects effects;
    if (const auto* workspace = dynamic_cast<const platform::WorkspaceSim*>(&ports.workspace)) {
        effects.opened = workspace->opened().size();
        effects.settings = workspace->settingsRequests().size();
        effects.launches = workspace->launches().size();
    }
    effects.clipboard = ports.pasteboard.changeCount();
    if (const auto* chooser = dynamic_cast<const platform::FileChooserSim*>(&ports.fileChooser))
        effects.choosers = chooser->requests.size();
    if (const auto* notifications =
            dynamic_cast<const platform::UserNotificationsSim*>(&ports.notifications))
        effects.notifications = notifications->posted().size();
    return effects;
}

std::set<const QWindow*> shownWindows() {
    std::set<const QWindow*> shown;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            shown.insert(window);
    return shown;
}

// A running clock (the elapsed time of a recording) changes its text on the wall clock, by itself:
// a press that happened to span one of its ticks would read as the press's answer.
bool runningClock(const QQuickItem& item) {
    return QByteArray(item.metaObject()->className()).startsWith("IslandElapsed_");
}

// One byte per pixel of a view's picture: whether it moves by itself. Bytes rather than
// std::vector<bool>, whose bit proxies cost several calls per pixel in the unoptimised sanitizer
// build; rows that are equal whole are passed over with one comparison.
using PixelMask = std::vector<std::uint8_t>;

// The pixels that differ between two pictures of one view taken while nothing was pressed: what
// moves by itself (a spinner, level bars, a scrolling title). Pictures of another size move whole.
PixelMask movingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size())
        return PixelMask(static_cast<std::size_t>(first.width() * first.height()), 1);
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    const auto rowBytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
    PixelMask moving(static_cast<std::size_t>(a.width() * a.height()), 0);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, rowBytes) == 0)
            continue;
        std::uint8_t* movingRow = moving.data() + static_cast<std::size_t>(y) * a.width();
        for (int x = 0; x < a.width(); ++x)
            movingRow[x] = rowA[x] != rowB[x] ? 1 : 0;
    }
    return moving;
}

// Whether `after` differs from `before` where the view does not move by itself, so that a view
// with an animation in one corner still shows a press's answer elsewhere.
bool changedWhereStill(const QImage& before, const QImage& after, const PixelMask& moving) {
    if (before.size() != after.size())
        return true;
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    if (moving.size() != static_cast<std::size_t>(a.width() * a.height()))
        return a != b;
    const auto rowBytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(rowA, rowB, rowBytes) == 0)
            continue;
        const std::uint8_t* movingRow = moving.data() + static_cast<std::size_t>(y) * a.width();
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x] && movingRow[x] == 0)
                return true;
    }
    return false;
}

// What the window shows, item by item: which items are visible and enabled, with their texts and
// checked states (a running clock's text left out). A menu or a sheet that opens, a page that
// changes or a text that changes all read here at once, whatever their animations still have to
// draw.
QStringList shownItems(const QQuickWindow& window) {
    QStringList shown;
    QQuickItem* top = window.contentItem();
    while (top && top->parentItem())
        top = top->parentItem();
    std::vector<QQuickItem*> pending{top};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (!item || !item->isVisible())
            continue;
        shown.append(QString::number(reinterpret_cast<quintptr>(item), 16) +
                     (item->isEnabled() ? QStringLiteral("+") : QStringLiteral("-")) +
                     (runningClock(*item) ? QString() : item->property("text").toString()) +
                     item->property("checked").toString() +
                     item->property("currentIndex").toString());
        for (QQuickItem* child : item->childItems())
            pending.push_back(child);
    }
    return shown;
}

// A control as the accessibility interface shows it: its item, its role and name, and the
// action a press runs.
struct Control {
    QPointer<QObject> object;
    std::string role;
    std::string name;
    QString action;
    std::string type;  // the item's type, which names a control without a name
};

bool pressable(const QAccessibleInterface& control) {
    const QAccessible::State state = control.state();
    if (state.invisible || state.offscreen || state.disabled)
        return false;
    // A tab or a choice that is chosen already is chosen again: nothing to change.
    if ((state.selected || (state.checkable && state.checked)) &&
        control.role() != QAccessible::CheckBox)
        return false;
    const auto* item = qobject_cast<const QQuickItem*>(control.object());
    return item && item->isVisible() && item->isEnabled() && item->width() > 0 &&
           item->height() > 0;
}

QString pressActionOf(QAccessibleInterface& control) {
    QAccessibleActionInterface* actions = control.actionInterface();
    if (!actions)
        return {};
    const QStringList names = actions->actionNames();
    // A switch or check box flips on its toggle; the rest press.
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction(),
          QAccessibleActionInterface::showMenuAction()})
        if (names.contains(action))
            return action;
    return {};
}

// The control's name as a screen reader says it, else the text it shows.
std::string controlName(QAccessibleInterface& control) {
    const QString name = control.text(QAccessible::Name);
    if (!name.isEmpty() || !control.object())
        return name.toStdString();
    return control.object()->property("text").toString().toStdString();
}

// A control a click cannot use (disabled) that a screen reader is still offered as enabled: its
// press does nothing there. Qt Quick 6.4 tells assistive tools nothing of an item's enabled
// state; the program describes a disabled control itself, as dimmed
// (ui/accessibility/disabled_control_accessibility.h).
bool offeredWhileDisabled(QAccessibleInterface& control) {
    const QAccessible::State state = control.state();
    if (state.invisible || state.offscreen || state.disabled || pressActionOf(control).isEmpty())
        return false;
    const auto* item = qobject_cast<const QQuickItem*>(control.object());
    return item && item->isVisible() && !item->isEnabled() && item->width() > 0 &&
           item->height() > 0;
}

void collectControls(QAccessibleInterface* node, std::vector<Control>& controls,
                     std::vector<Control>& offeredDisabled, int depth = 0) {
    if (!node || depth > 64)
        return;
    if (offeredWhileDisabled(*node))
        offeredDisabled.push_back({node->object(), std::string(qAccessibleRoleString(node->role())),
                                   controlName(*node), pressActionOf(*node),
                                   node->object()->metaObject()->className()});
    if (pressable(*node)) {
        if (const QString action = pressActionOf(*node); !action.isEmpty())
            controls.push_back({node->object(), std::string(qAccessibleRoleString(node->role())),
                                controlName(*node), action,
                                node->object()->metaObject()->className()});
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectControls(node->child(i), controls, offeredDisabled, depth + 1);
}

// Controls whose press shows nothing in their preview, and why: each does something in the
// program, where the part it reaches is there. A new entry here needs its reason.
struct PreviewOnly {
    const char* view;     // the registered view's name, or the start of it
    const char* control;  // the control's name; "*" for every control of the view
    const char* why;
};
constexpr PreviewOnly kPreviewOnly[] = {
    {"AskBarBusy", "Capture Screen", "a picture is still being read; the press waits for it"},
    {"AskBarBusy", "Capture Front Window", "a picture is still being read; the press waits for it"},
    {"AskBarPictureRefused", "Capture Screen", "the refusal it would show is shown already"},
    {"AskBarPictureRefused", "Capture Front Window", "the refusal it would show is shown already"},
    {"AskBarModelMissing", "Capture Front Window",
     "the on-device model's refusal of pictures, which Capture screen showed, is shown already"},
    {"ModelSettingsViewFresh", "Look Again for PocketSphinx",
     "reads the installed language models again, which the preview's system has none of"},
    {"IslandRemindersWindow", "Mark as Completed",
     "the row's completion comes back through the reminders service, whose answer can reach the "
     "card after the press has settled on a busy machine"},
    {"IslandRemindersTab-onPage", "Mark as Completed",
     "the Reminders window over the page, as IslandRemindersWindow: the row's completion comes "
     "back through the reminders service, whose answer can reach the card after the press has "
     "settled on a busy machine"},
    {"IslandNotificationsPage-rtl", "Chat, Lunch",
     "opens a notification its dot has marked read already, whose banner the preview's watcher "
     "has not and whose sender has no application to open"},
    {"IslandNotificationsPage-rtl", "Chat, \u05E9\u05DC\u05D5\u05DD \u05DC\u05DB\u05D5\u05DC\u05DD",
     "opens a notification its dot has marked read already, whose banner the preview's watcher "
     "has not and whose sender has no application to open"},
    {"IslandMeetingsListColumn", "*",
     "the column is shown without the workspace that redraws it when a row is chosen"},
    {"TranslationSettingsView", "Open Engine Models",
     "moves the settings window, which the preview has not, to Engine Models"},
    {"CleanupSettingsView", "Open Engine Models",
     "moves the settings window, which the preview has not, to Engine Models"},
    {"DictationSettingsView", "*",
     "its rows push their pages on the settings window, which the preview has not"},
    {"EngineModelsView", "*", "its rows and Add Model open the engine editor, a window of its own"},
    {"SelectedTextSettingsView", "Cleanup Engine: Gemma 4 E2B",
     "moves the settings window, which the preview has not, to the Cleanup page"},
    {"SelectedTextSettingsView", "Translation Engine: Gemma 4 E2B",
     "moves the settings window, which the preview has not, to the Translation page"},
    {"AssistantAnswersPane", "Copy this answer  Shift+Ctrl+C",
     "the copy is made on the render queue, which the preview does not run"},
    {"ScreenshotViewer", "Copy Image",
     "the copy is made on the decoding queue, which the preview does not run"},
    {"AssistantTranscriptPane", "Screenshot", "opens the picture in the screenshot viewer"},
    {"IslandMeetingTranscriptScreenshots", "Screenshot",
     "opens the picture in the screenshot viewer"},
    {"SettingsWindowView-searchRecording", "Refresh Status",
     "reads the permissions again, which stay as they were on the preview's desktop; the page "
     "it signals on is the window's own, not one of the objects the walk counts"},
    {"CalendarSettingsView-explainer", "Connect My Calendar\u2026",
     "lies under the open explainer, which takes every click"},
    {"DiagramViewer", "Diagram", "fits the picture to the window, which it already fills"},
    {"ScreenshotViewer", "", "fits the picture to the window, which it already fills"},
    {"FileChooser-save", "Save", "answers a chooser the preview opened for nobody"},
    {"IslandAssistantPeek", "Assist", "opens the assistant panel, which the preview has not"},
    {"IslandMusicPage", "Previous", "the player's song shows at the read 0.35 s later"},
    {"IslandMusicPage", "Next", "the player's song shows at the read 0.35 s later"},
    {"IslandMusicPage", "Pause",
     "lies under the sound mixer, which the Sound Mixer button opened, and whose surroundings "
     "take every click"},
    {"IslandMusicPage", "Repeat",
     "lies under the sound mixer, which the Sound Mixer button opened, and whose surroundings "
     "take every click"},
    {"IslandMusicPage", "Show in Music",
     "brings the player's window forward, which the preview has not"},
    {"IslandPeekCard", "Previous", "the player's song shows at the read 0.35 s later"},
    {"IslandPeekCard", "Next", "the player's song shows at the read 0.35 s later"},
    {"IslandMusicPage", "Reload Lyrics",
     "looks the lyrics up at the lyrics service, which the preview has not"},
    {"IslandMusicPage", "Try Again",
     "looks the lyrics up at the lyrics service, which the preview has not"},
    {"IslandMeeting", "Today \u00b7 Jun 10", "the shown day is today already"},
    {"IslandMeetingsListColumn", "Today \u00b7 Jun 10", "the shown day is today already"},
    {"IslandMeetingsWorkspace", "Today \u00b7 Jun 10", "the shown day is today already"},
    {"IslandMeetingCaptureControl", "Recording", "points the Meetings page at the recording"},
    {"IslandMeetingComingDetail", "Join", "opens the meeting's link through the coordinator"},
    {"IslandMeetingComingDetail", "Record", "records through the meetings coordinator"},
    {"IslandMeetingMissedDetail", "Attach", "files the recording through the coordinator"},
    {"IslandMeetingsEmptyDetail", "Record a Meeting", "records through the coordinator"},
    {"IslandMeetingOutputChooser", "Close", "closes the chooser its host shows"},
    {"IslandMeetingSessionHeader", "Label This Session", "opens its host's label picker"},
    {"IslandMeetingSessionView", "Label This Session",
     "opens the label picker of the Meetings page, which the preview has not"},
    {"IslandMeetingSessionHeader", "Next Recording", "steps through its host's recordings"},
    {"IslandMeetingSessionHeader", "Previous Recording", "steps through its host's recordings"},
    {"IslandMeetingSetupTab", "Save as My Defaults", "the defaults are what is shown already"},
    {"IslandHomePage", "Now Playing",
     "opens the Music page of the island, which the preview has not"},
    {"IslandHomePage", "Open Music",
     "opens the Music page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Open System Monitor",
     "opens the System page of the island, which the preview has not"},
    {"IslandHomeDownloadsWidgets", "Open Downloads",
     "opens the Downloads page of the island, which the preview has not"},
    {"IslandRemindersWidget", "Open Reminders",
     "opens the Reminders page of the island, which the preview has not"},
    {"IslandAppsPage", "Show in File Manager",
     "shows the app's file in the file manager of the desktop, which the preview has not"},
    {"IslandHomePage", "Sound Mixer",
     "opens the Music page of the island with its mixer, which the preview has not"},
    {"IslandHomePage", "Playlists",
     "opens the Music page of the island with the playlists, which the preview has not"},
    {"IslandHomePage", "Weather",
     "opens the Weather page of the island, which the preview has not"},
    {"IslandHomePage", "Up Next",
     "opens the Meetings page of the island, which the preview has not"},
    {"IslandHomePage", "Dictate", "opens the Quick Controls page, which the preview has not"},
    {"IslandHomePage", "Timer", "opens the Timer page of the island, which the preview has not"},
    {"IslandHomePage", "Chat", "opens the Chat page of the island, which the preview has not"},
    {"IslandHomePage", "Battery",
     "opens the Battery page of the island, which the preview has not"},
    {"IslandHomePage", "Apps", "opens the Apps page of the island, which the preview has not"},
    {"IslandHomePage", "Displays",
     "opens the Displays page of the island, which the preview has not"},
    {"IslandHomePage-narrow", "Add Apps",
     "opens the Apps page's picker in the island, which the preview has not"},
    {"IslandRemindersWidget", "Reminders",
     "opens the Reminders page of the island, which the preview has not"},
    {"IslandRemindersPage", "Mark as Completed",
     "the row's own press flipped it already; the change goes to the service 0.35 s later, on a "
     "queue the preview does not run"},
    {"IslandHomePage", "Notifications",
     "opens the Notifications page of the island, which the preview has not"},
    {"IslandHomePage-live", "Mousepad", "brings the running app forward on the preview's desktop"},
    {"IslandHomePage-live", "XTerm", "brings the running app forward on the preview's desktop"},
    {"IslandHomePage", "Color Picker",
     "opens the Colors page of the island, which the preview has not"},
    {"IslandHomePage", "Clipboard",
     "opens the Clipboard page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Dictate",
     "opens the Quick Controls page, which the preview has not"},
    {"IslandHomeToolWidgets", "System Monitor",
     "opens the System page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Clipboard",
     "opens the Clipboard page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Calculator",
     "opens the Calculator page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Emoji",
     "opens the Emoji page of the island, which the preview has not"},
    {"IslandHomeToolWidgets", "Screenshot",
     "opens the Screenshots page of the island, which the preview has not"},
    {"IslandHomeDownloadsWidgets", "Downloads",
     "opens the Downloads page of the island, which the preview has not"},
    {"IslandColorResult-copied", "Color", "the colour is on the clipboard as HEX already"},
    {"IslandColorResult-copied", "HEX", "the colour is on the clipboard as HEX already"},
    {"IslandCalculatorPage", "*",
     "a key that does not fit the line is ignored, as on any calculator, and copy, paste and "
     "insert with nothing to give answer through the island's message"},
    {"IslandDownloadsPage", "All Folders", "every folder is what is shown already"},
    {"IslandAppsPage", "Mousepad", "brings the running editor forward on the desktop"},
    {"IslandAppsPage", "XTerm", "brings the running terminal forward on the desktop"},
    {"IslandAppsPage", "Vim", "starts the editor on the desktop, and the island folds"},
    {"IslandAppsPage", "GNU Image Manipulation Program",
     "says through the island's message that the app cannot be found"},
    {"IslandAppsPage-picker-refused", "Allow Typing",
     "the preview's keyboard stays held by another program, as the view shows"},
    {"IslandEmojiPage-refused", "Allow Typing",
     "the preview's keyboard stays held by another program, as the view shows"},
    {"IslandDownloadsPage", "View as Icons", "the icons are what is shown already"},
    {"IslandDownloadActivity", "Downloads", "shows the island's Downloads page, which it has not"},
    {"MeetingCountdownView", "Record now", "answers the countdown's meeting service"},
    {"MeetingCountdownView", "Skip", "answers the countdown's meeting service"},
    {"MeetingCountdownView", "Stop", "answers the countdown's meeting service"},
    {"MeetingCountdownView", "Keep recording", "answers the countdown's meeting service"},
    {"MeetingCountdownView", "Settings", "leads to the settings window"},
    {"CameraMirrorView", "*", "acts on the mirror's panel and camera, which the preview has not"},
    {"IslandSettingsView", "Open Island", "opens the island, which the preview has not"},
    {"IslandSettingsPage-reminders", "Connect to Reminders",
     "asks the reminders service, which the preview has not"},
    {"IslandHomePage", "Use My Location",
     "asks the desktop's location service, which the preview has not"},

    {"IslandCameraMirrorButton", "Camera Mirror",
     "presses the island's tool, which the preview has not"},
};

bool shownInPreviewOnly(const std::string& view, const std::string& control) {
    for (const PreviewOnly& known : kPreviewOnly) {
        if (view.rfind(known.view, 0) == 0 &&
            (control == known.control || std::string_view(known.control) == "*"))
            return true;
    }
    return false;
}

class ViewControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override { configureQmlEngine(engine); }

    // Runs what is due, and the animations a step on: a press's motion (a menu that opens, a page
    // that slides in, a capsule that fades) has ended by the time the walk looks, on any machine.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.mainQueue.runPending();
            QCoreApplication::processEvents();
            clock.run();
        }
    }

    // The animations move only in the walk's steps: on the wall clock, a motion still running
    // from one press (a page sliding away, an item hidden once it has faded) changed the view while
    // the next control was pressed, which then answered by chance, or not, as the machine's load
    // had it.
    korvane::testing::SteppedAnimationClock clock;
    SimProgramPlatform sim;
    QQmlEngine engine;
};

// The views are walked a shard at a time, a process per shard (app/testing/view_shards.h).
class ViewControlsShardTest : public ViewControlsTest, public ::testing::WithParamInterface<int> {};

TEST_P(ViewControlsShardTest, EveryControlOfEveryViewAnswersAPress) {
    // The previewed island views hand their requests to a record that counts them.
    testing::IslandRequestsCounter islandRequests;
    IslandActionsObject::useRecordForTest(islandRequests.record());
    // What a press shows is looked up in the catalogue too: a text the build did not collect
    // stays English in every language.
    testing::CatalogueWatch catalogue(QStringLiteral(":/i18n/korvane_en.qm"));
    ASSERT_TRUE(catalogue.loaded());
    const auto registry = allViews();
    std::size_t walked = 0;
    std::size_t answered = 0;
    std::size_t previewOnly = 0;
    std::size_t views = 0;
    for (const ViewEntry* shardEntry : korvane::testing::viewsOfShard(registry, GetParam())) {
        const ViewEntry& entry = *shardEntry;
        if (entry.looksOnly)
            continue;
        auto loaded = loadView(engine, entry, sim.ports());
        ASSERT_TRUE(loaded) << loaded.error().message;
        LoadedView& view = **loaded;
        // The loader heard the view's warnings as it made it; these are the presses'.
        ui::QmlWarningCollector warnings(engine);
        // The controls describe themselves to assistive tools once accessibility is on.
        QAccessible::setActive(true);
        settle();
        std::vector<Control> controls;
        std::vector<Control> offeredDisabled;
        collectControls(QAccessible::queryAccessibleInterface(&view.window()), controls,
                        offeredDisabled);
        for (const Control& control : offeredDisabled)
            ADD_FAILURE() << entry.name << ": the " << control.role << " \"" << control.name
                          << "\" (" << control.type
                          << ") is drawn disabled but offered to a screen reader, whose press "
                             "does nothing";
        if (controls.empty())
            continue;
        ++views;
        SignalCount emitted(view.viewModel());
        // Where a view moves by itself (a spinner, a clock), a change tells nothing.
        QImage shown = view.grab();
        settle();
        PixelMask moving = movingPixels(shown, view.grab());
        settle();
        const PixelMask movingLater = movingPixels(shown, view.grab());
        for (std::size_t pixel = 0; pixel < moving.size() && pixel < movingLater.size(); ++pixel)
            moving[pixel] |= movingLater[pixel];
        for (const Control& control : controls) {
            if (!control.object)
                continue;
            QAccessibleInterface* now = QAccessible::queryAccessibleInterface(control.object);
            if (!now || !pressable(*now))
                continue;  // gone or hidden by an earlier press
            ++walked;
            const qsizetype signalsBefore = emitted.total();
            const int islandBefore = islandRequests.count();
            const DesktopEffects effectsBefore = desktopEffects(sim.ports());
            const std::set<const QWindow*> windowsBefore = shownWindows();
            shown = view.grab();
            const QStringList itemsBefore = shownItems(view.window());
            now->actionInterface()->doAction(control.action);
            settle();
            const bool acted =
                emitted.total() != signalsBefore || islandRequests.count() != islandBefore ||
                desktopEffects(sim.ports()) != effectsBefore || shownWindows() != windowsBefore ||
                shownItems(view.window()) != itemsBefore ||
                changedWhereStill(shown, view.grab(), moving);
            if (acted)
                ++answered;
            else if (shownInPreviewOnly(entry.name, control.name))
                ++previewOnly;
            else
                ADD_FAILURE() << entry.name << ": the " << control.role << " \"" << control.name
                              << "\" (" << control.type << ") does nothing when pressed";
            for (const std::string& text : catalogue.takeMissing())
                ADD_FAILURE() << entry.name << ": pressing \"" << control.name
                              << "\" shows a text the catalogue lacks: " << text;
        }
        for (const std::string& text : catalogue.takeMissing())
            ADD_FAILURE() << entry.name << " shows a text the catalogue lacks: " << text;
        for (const QString& warning : warnings.warnings())
            ADD_FAILURE() << entry.name
                          << ": a press made the view warn: " << warning.toStdString();
    }
    IslandActionsObject::useRecordForTest(std::nullopt);
    std::cout << "Walked " << walked << " controls of " << views << " views; " << answered
              << " answered, " << previewOnly << " answer where their preview cannot show it."
              << std::endl;
    RecordProperty("controls_walked", std::to_string(walked));
    RecordProperty("controls_answered", std::to_string(answered));
    // More than a hundred controls over all the views, each shard its share.
    EXPECT_GT(walked, 100u / korvane::testing::kViewShards) << "the controls were not found";
}

INSTANTIATE_TEST_SUITE_P(Shard, ViewControlsShardTest,
                         ::testing::Range(0, korvane::testing::kViewShards));

}  // namespace
}  // namespace korvane::app
