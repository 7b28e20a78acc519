#include "app/previews/island/island_views.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_battery_service.h"
#include "app/previews/island/picture_music.h"
#include "app/previews/island/picture_timer_service.h"
#include "app/previews/island/wallpaper/picture_wallpaper_service.h"
#include "app/previews/preview_app_icon.h"
#include "core/localized.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/notices/island_app_notification_measure.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/shell/stand_in/island_stand_in_ridud_view_model.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/island/island_position.h"

namespace korvane::app {
namespace {

// Where the island stands in the root view's pictures: at the drawn ridud at the top of a plain
// 1440 x 900 display, in the pill at its bottom edge, or in the pill at a free position.
enum class PicturePosition { top, bottom, free };

// What one picture of the root view shows besides its presentation.
struct RootShown {
    const char* name;
    IslandPresentation presentation;
    IslandTab page;
    // A running stopwatch, or a dictation whose label asks for the wide strip.
    bool wideDictation;
    bool meetingPrompt;
    bool inlineNotice;
    bool toast;
    bool rowNotice;
    // The toast's text; empty: the timer's.
    std::string toastText = {};
};

// The settings the root view reads and the meeting countdown its prompt shows, living as long as
// the view model (its child).
class RootViewSettings : public QObject {
public:
    explicit RootViewSettings(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          meetingCountdown(MeetingCountdownEnvironment{
              ports.mainQueue, ports.screens, ports.desktopAppearance, ports.systemEvents, {}}),
          timer(ports.mainQueue.clock().now()) {
        meetingCountdown.joinURL = "https://meet.example.com/weekly-design-review";
        meetingCountdown.state.set(
            MeetingCountdownView::State::counting("Weekly design review", 42, 60));
    }

    AppSettings settings;
    DesktopMeetingCountdownController meetingCountdown;
    // The timer the toast says was started: five minutes, 125 seconds of it left.
    PictureTimerService timer;
};

// The island's root view in one presentation at one position, over a model of its own.
std::unique_ptr<QObject> islandInPresentation(const platform::PlatformPorts& ports,
                                              PicturePosition position, const RootShown& shown,
                                              const IslandNotice::Content* dropped = nullptr) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.dockHeight = 60;
    IslandShapeStyle style = IslandShapeStyle::pill;
    IslandMetrics metrics;
    switch (position) {
        case PicturePosition::top:
            style = IslandShapeStyle::ridud;
            display.standInRidud = Rect{
                720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
                kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
            metrics = IslandMetrics::make(display, style, 0, 0, true);
            break;
        case PicturePosition::bottom:
            display.edge = IslandEdge::bottom;
            metrics = IslandMetrics::make(display, style, 0, 0, true);
            break;
        case PicturePosition::free:
            metrics = IslandMetrics::make(display, style, 720, 700, false);
            break;
    }
    auto surroundings = std::make_unique<RootViewSettings>(ports);
    AppSettings& settings = surroundings->settings;
    settings.islandPosition.set(position == PicturePosition::free     ? IslandPosition::free
                                : position == PicturePosition::bottom ? IslandPosition::bottom
                                                                      : IslandPosition::top);
    auto model = std::make_unique<IslandModel>(metrics, ports.mainQueue);
    model->show(shown.page);
    if (dropped) {
        IslandNotice::Content content = *dropped;
        // Measured as the mirror measures what it shows.
        if (auto* notification = std::get_if<IslandAppNotification>(&content))
            *notification = measuredAppNotification(*notification);
        model->notice.set(IslandNotice{Uuid::random(), content});
    } else if (shown.presentation == IslandPresentation::notice) {
        model->notice.set(
            shown.rowNotice
                ? IslandNotice{Uuid::random(), IslandNotice::CapsLock{true}}
                : IslandNotice{Uuid::random(),
                               VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}});
    }
    model->meetingPromptActive.set(shown.meetingPrompt);
    if (shown.inlineNotice) {
        model->showInlineNotice(
            {Uuid::random(),
             IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.62, false}});
    }
    if (shown.toast)
        model->showToast(shown.toastText.empty() ? std::string("Timer started for 5 minutes")
                                                 : shown.toastText);
    model->presentation.set(shown.presentation);
    static PictureBatteryService battery(true);
    // The peek's song: a peek of the player shows what it plays.
    static PictureMusic music;
    const bool peeking = shown.presentation == IslandPresentation::peek;
    surroundings->timer.countdown.set(Countdown{
        300, 300, Countdown::Running{surroundings->timer.now + std::chrono::seconds(125)}});
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.battery = &battery,
                                .settings = &settings,
                                .meetingCountdown = &surroundings->meetingCountdown,
                                .nowPlaying = peeking ? &music : nullptr,
                                .timer = &surroundings->timer});
    IslandActivity activity;
    if (shown.wideDictation) {
        activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
        activity.ridudCarries = true;
        activity.dictationNeedsRoom = true;
    } else {
        activity.stopwatchRunning = true;
    }
    viewModel->setActivity(activity);
    if (shown.page == IslandTab::wallpaper) {
        // The Wallpaper page over a desktop of one display showing one of three pictures.
        static PictureWallpaperService wallpapers;
        std::vector<WallpaperItem> pictures;
        for (const char* name : {"Blobs", "Fold", "Sunset"})
            pictures.push_back(
                {.url = std::string("file:///usr/share/backgrounds/gnome/") + name + ".jpg",
                 .name = name});
        wallpapers.pictures.set(pictures);
        wallpapers.displays.set({WallpaperDisplay{.id = 1,
                                                  .name = "Built-in Display",
                                                  .width = 1440,
                                                  .height = 900,
                                                  .current = pictures.front().url,
                                                  .placement = WallpaperPlacement::fill,
                                                  .fill = std::nullopt}});
        wallpapers.hasLoaded.set(true);
        viewModel->content()->showWallpaperOf(wallpapers, settings);
    }
    viewModel->keepModel(std::move(model));
    surroundings.release()->setParent(viewModel.get());
    return viewModel;
}

// The drawn ridud of a plain 1440 x 900 display: at the top with the ridud shape (around the
// drawn housing), or in the pill shape at the top or bottom edge.
// The clock and indicator of a drawn ridud's dictation picture, living as long as its view model.
class StandInDictation : public QObject {
public:
    explicit StandInDictation(bool labelled) : indicator(clock) {
        indicator.ridudCarries.set(true);
        // The elapsed label counts on the wall clock, so the start is 12 seconds before now.
        indicator.phase.set(DictationIndicator::Phase::recording(std::chrono::system_clock::now() -
                                                                 std::chrono::seconds(12)));
        if (labelled) {
            HUDStyle style;
            style.translating = true;
            style.sourceLabel = "English";
            style.label = "German";
            indicator.style.set(style);
        }
    }

    ManualScheduler clock;
    DictationIndicator indicator;
    Observable<float> level{0.45f};
};

std::unique_ptr<QObject> standInRidud(IslandShapeStyle shape, IslandEdge edge,
                                      const IslandActivity& activity) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.edge = edge;
    if (shape == IslandShapeStyle::ridud && edge == IslandEdge::top) {
        display.standInRidud =
            Rect{720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
                 kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
    }
    auto viewModel = std::make_unique<IslandStandInRidudViewModel>(
        IslandMetrics::make(display, shape, 0, 0, true),
        IslandStandInRidudViewModel::Activity{[activity] { return activity; }, {}});
    // A dictation is drawn with its own strip, as the program's drawn ridud carries it.
    if (activity.dictationPhase == DictationIndicator::Phase::Kind::recording) {
        auto* dictation = new StandInDictation(activity.dictationNeedsRoom);
        dictation->setParent(viewModel.get());
        viewModel->carryDictation(dictation->indicator,
                                  {.microphone = nullptr, .level = &dictation->level},
                                  dictation->clock);
    }
    return viewModel;
}

// The dropped notices the pictures show, one of each form and the banners' states.
std::vector<std::pair<std::string, IslandNotice::Content>> droppedNoticePictures() {
    IslandAppNotification mail{"m1",
                               "Mail",
                               "Lunch on Friday?",
                               "Ana Lima",
                               "Shall we try the new place by the river? I can book for noon.",
                               std::nullopt,
                               2};

    IslandAppNotification hebrew{"m2",
                                 "Chat",
                                 "\u05E9\u05DC\u05D5\u05DD \u05DC\u05DB\u05D5\u05DC\u05DD",
                                 "",
                                 "See you tomorrow",
                                 std::nullopt,
                                 1};
    mail.icon = previewSenderIcon(mail.appName);
    hebrew.icon = previewSenderIcon(hebrew.appName);

    return {
        {"level", IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false}},
        {"level-muted",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::headphones), 0.6, true}},
        {"capsLock", IslandNotice::CapsLock{true}},
        {"microphone", IslandNotice::Microphone{true}},
        {"power-charging", IslandPowerEvent{IslandPowerEvent::PluggedIn{62, true, 90}}},
        {"power-low", IslandPowerEvent{IslandPowerEvent::Low{9, 25}}},
        {"accessory", VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}},
        {"drive", IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", 500'000'000'000,
                                   IslandDriveAlert::State::mounted}},
        {"drive-ejectFailed",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejectFailed}},
        {"download", IslandDownloadAlert{"/home/ana/Downloads/quarterly-report-final-version.pdf"}},
        // A question past its deadline that the service has not cleared yet: the countdown at 0.
        {"display", IslandDisplayAlert{2, "DELL U2720Q", DisplayKind::external, WallTime{}}},
        {"message", IslandNotice::Message{"Couldn't reach the server", IslandNoticeTint::failure}},
        {"meeting",
         IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Design review", {}}},
        {"translation", IslandTranslation{"Guten Morgen, wie geht es dir?",
                                          "Good morning, how are you?",
                                          {"en"},
                                          20,
                                          14,
                                          false}},
        {"appNotification", mail},
        {"appNotification-rtl", hebrew},
    };
}

}  // namespace

void registerIslandViews(ViewRegistry& registry) {
    const RootShown roots[] = {
        {"hidden", IslandPresentation::hidden, IslandTab::home, false, false, false, false, false},
        {"compact", IslandPresentation::compact, IslandTab::home, false, false, false, false,
         false},
        {"compact-wide", IslandPresentation::compact, IslandTab::home, true, false, false, false,
         false},
        {"peek", IslandPresentation::peek, IslandTab::home, false, false, true, false, false},
        {"peek-meeting", IslandPresentation::peek, IslandTab::home, false, true, false, false,
         false},
        {"expanded", IslandPresentation::expanded, IslandTab::timer, false, false, false, true,
         false},
        {"expanded-meeting", IslandPresentation::expanded, IslandTab::battery, false, true, true,
         false, false},
        {"notice", IslandPresentation::notice, IslandTab::home, false, false, false, false, false},
        {"notice-row", IslandPresentation::notice, IslandTab::home, false, false, false, false,
         true},
    };
    const std::pair<const char*, PicturePosition> positions[] = {
        {"top", PicturePosition::top},
        {"bottom", PicturePosition::bottom},
        {"free", PicturePosition::free},
    };
    for (const auto& [where, position] : positions) {
        for (const RootShown& item : roots) {
            // At the free position the strip has nothing to show and folding hides the island:
            // it is never compact there, so it has no picture of the strip, wide or not.
            if (position == PicturePosition::free &&
                item.presentation == IslandPresentation::compact)
                continue;
            addIslandView(registry,
                          {std::string("IslandView-") + where + "-" + item.name,
                           islandViewSource("IslandView.qml"),
                           [item, position = position](
                               const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                               return islandInPresentation(ports, position, item);
                           },
                           {}});
        }
    }
    // A wallpaper the desktop did not take, said in the open island's toast.
    const RootShown wallpaperRefused{
        "expanded-wallpaper-refused",
        IslandPresentation::expanded,
        IslandTab::wallpaper,
        false,
        false,
        false,
        true,
        false,
        localized("IslandWallpaperCommands", "Couldn't use this picture")};
    addIslandView(
        registry,
        {"IslandView-top-expanded-wallpaper-refused",
         islandViewSource("IslandView.qml"),
         [wallpaperRefused](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return islandInPresentation(ports, PicturePosition::top, wallpaperRefused);
         },
         {}});
    // Each kind of dropped notice in the root view, at the ridud and in the pill at the bottom.
    for (const auto& [name, content] : droppedNoticePictures()) {
        for (const auto& [where, position] : {std::pair{"top", PicturePosition::top},
                                              std::pair{"bottom", PicturePosition::bottom}}) {
            addIslandView(registry,
                          {std::string("IslandNoticeView-") + where + "-" + name,
                           islandViewSource("IslandView.qml"),
                           [content = content, position = position](
                               const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                               const RootShown shown{"notice",        IslandPresentation::notice,
                                                     IslandTab::home, false,
                                                     false,           false,
                                                     false,           false};
                               return islandInPresentation(ports, position, shown, &content);
                           },
                           {}});
        }
    }
    struct StandIn {
        const char* name;
        IslandShapeStyle shape;
        IslandEdge edge;
        IslandActivity activity;
    };
    IslandActivity dictating;
    dictating.dictationPhase = DictationIndicator::Phase::Kind::recording;
    dictating.ridudCarries = true;
    IslandActivity dictatingWithBadge = dictating;
    dictatingWithBadge.dictationNeedsRoom = true;
    IslandActivity timer;
    timer.timer = TimerStanding::running;
    const StandIn standIns[] = {
        {"IslandStandInRidudView-ridud", IslandShapeStyle::ridud, IslandEdge::top, {}},
        {"IslandStandInRidudView-ridud-dictating", IslandShapeStyle::ridud, IslandEdge::top,
         dictating},
        {"IslandStandInRidudView-ridud-wide", IslandShapeStyle::ridud, IslandEdge::top,
         dictatingWithBadge},
        {"IslandStandInRidudView-pill", IslandShapeStyle::pill, IslandEdge::top, {}},
        {"IslandStandInRidudView-pill-bottom", IslandShapeStyle::pill, IslandEdge::bottom, {}},
        {"IslandStandInRidudView-pill-bottom-timer", IslandShapeStyle::pill, IslandEdge::bottom,
         timer},
    };
    for (const StandIn& item : standIns) {
        addIslandView(registry,
                      {item.name,
                       islandViewSource("IslandStandInRidudView.qml"),
                       [item](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                           return standInRidud(item.shape, item.edge, item.activity);
                       },
                       {}});
    }
}

}  // namespace korvane::app
