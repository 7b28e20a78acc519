#include "app/previews/island/record/island_record_views.h"

#include <QUrl>
#include <chrono>
#include <string>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_recording_service.h"
#include "capture/recording/screen_recording_service.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/strip/island_activity.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using RecordStatus = ScreenRecordingService::Status;

// The clock, the service and the settings of one picture, living as long as its view model
// (their child), so that the clock stands still.
class RecordPicture : public QObject {
public:
    RecordPicture(const platform::PlatformPorts& ports, WallTime at)
        : clock(at),
          settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {}

    ManualScheduler clock;
    PictureRecordingService recorder;
    AppSettings settings;
};

enum class RecordPreviewShown { none, saved, failure, gif };

struct RecordShown {
    const char* name;
    RecordStatus::Kind status;
    // The recording is paused.
    bool paused = false;
    bool menuOpen = false;
    IslandEdge edge = IslandEdge::top;
    RecordPreviewShown preview = RecordPreviewShown::none;
    const char* view = "IslandView";
    // Open on its home page, or peeking with what the recording left, as a closed island does.
    IslandPresentation presentation = IslandPresentation::expanded;
};

// A 640 x 360 poster: a dark blue desktop with a lighter window on it.
platform::OpaquePixels recordPoster() {
    platform::OpaquePixels pixels;
    pixels.size = {640, 360};
    pixels.bytesPerRow = 640 * 4;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.bytesPerRow) * 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool window = x > 120 && x < 520 && y > 60 && y < 300;
            const auto at = static_cast<std::size_t>(y * pixels.bytesPerRow + x * 4);
            pixels.bytes[at] = static_cast<char>(window ? 0xe8 : 0x70 + y / 6);  // blue
            pixels.bytes[at + 1] = static_cast<char>(window ? 0xe8 : 0x30 + y / 8);
            pixels.bytes[at + 2] = static_cast<char>(window ? 0xe8 : 0x20);
        }
    return pixels;
}

// The open island of a plain 1440 x 900 display on its home page, or its peek; a countdown 2.4 s
// from its end, a recording 2 minutes 5 seconds long (an odd second: its symbol dim).
std::unique_ptr<QObject> recordIsland(const platform::PlatformPorts& ports,
                                      const RecordShown& shown) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<RecordPicture>(ports, now);
    RecordStatus status;
    status.kind = shown.status;
    status.endsAt = now + 2400ms;
    if (shown.paused)
        status.clock.banked = 125;
    else
        status.clock.runningSince = now - 125s;
    if (shown.status == RecordStatus::Kind::recording ||
        shown.status == RecordStatus::Kind::countingDown)
        status.target = ScreenRecordingTarget{ScreenRecordingTarget::Area{0, {0, 0, 1280, 720}}};
    picture->recorder.status.set(status);
    switch (shown.preview) {
        case RecordPreviewShown::none:
            break;
        case RecordPreviewShown::saved: {
            ScreenRecordingResult result;
            result.url = "/home/ada/Videos/Screen Recording 2026-06-11 at 09.30.00.mp4";
            result.duration = 42.4;
            result.byteCount = 3'400'000;
            picture->recorder.preview.set(ScreenRecordingPreview{result});
            picture->recorder.poster.set(recordPoster());
            break;
        }
        case RecordPreviewShown::failure:
            // The failure a start meets here: a folder the user's account may not write.
            picture->recorder.preview.set(ScreenRecordingPreview{ScreenRecordingFailure{
                ScreenRecordingFailure::Kind::folder, "Recordings", "/srv/team/Recordings"}});
            break;
        case RecordPreviewShown::gif:
            picture->recorder.preview.set(ScreenRecordingPreview{ScreenRecordingPreview::Gif{
                "/home/ada/Videos/Screen Recording 2026-06-11 at 09.30.00.gif"}});
            break;
    }
    if (shown.menuOpen) {
        picture->settings.screenRecordingMicrophone.set(true);
        picture->settings.screenRecordingSystemAudio.set(false);
        picture->settings.screenRecordingShowsClicks.set(false);
    }

    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(shown.edge), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.settings = &picture->settings, .recorder = &picture->recorder});
    model->isRecordMenuOpen.set(shown.menuOpen);
    if (shown.presentation == IslandPresentation::peek) {
        IslandActivity activity;
        activity.ridudCarries = true;
        activity.recordingResultPending = shown.preview != RecordPreviewShown::none;
        viewModel->setActivity(activity);
    }
    model->presentation.set(shown.presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandRecordViews(ViewRegistry& registry) {
    using enum RecordStatus::Kind;
    const RecordShown shown[] = {
        {"IslandRecordButton-idle", idle},
        {"IslandRecordButton-countdown", countingDown},
        {"IslandRecordButton-recording", recording},
        {"IslandRecordButton-paused", recording, true},
        {"IslandRecordButton-saving", finishing},
        {"IslandRecordMenu-top", idle, false, true},
        {"IslandRecordMenu-bottom", idle, false, true, IslandEdge::bottom},
        {"IslandRecordingCard-recording", recording},
        {"IslandRecordingCard-paused", recording, true},
        {"IslandRecordingCard-result", idle, false, false, IslandEdge::top,
         RecordPreviewShown::saved},
        {"IslandRecordingCard-failure", idle, false, false, IslandEdge::top,
         RecordPreviewShown::failure},
        {"IslandRecordingCard-gif", idle, false, false, IslandEdge::top, RecordPreviewShown::gif},
        {"IslandRecordingPeek-result", idle, false, false, IslandEdge::top,
         RecordPreviewShown::saved, "IslandView", IslandPresentation::peek},
        {"IslandRecordingContent-saving", finishing, false, false, IslandEdge::top,
         RecordPreviewShown::none, "IslandRecordingContentPreview"},
        {"IslandRecordingContent-discard", recording, false, false, IslandEdge::top,
         RecordPreviewShown::none, "IslandRecordingDiscardPreview"},
        {"IslandRecordingStrip-recording", recording, false, false, IslandEdge::top,
         RecordPreviewShown::none, "IslandRecordingContentPreview"},
    };
    for (const RecordShown& item : shown) {
        const Result<void> added = registry.add(
            {item.name,
             QUrl(
                 QStringLiteral("qrc:/qt/qml/Korvane/Island/%1.qml").arg(QLatin1String(item.view))),
             [item](const platform::PlatformPorts& ports) { return recordIsland(ports, item); },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
