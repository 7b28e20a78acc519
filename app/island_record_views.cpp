#include "app/island_record_views.h"

#include <QUrl>
#include <chrono>
#include <string>

#include "app/island_view_pictures.h"
#include "capture/recording/screen_recording_service.h"
#include "core/iso8601.h"
#include "core/logger.h"
#include "core/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/island_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using RecordStatus = ScreenRecordingService::Status;

// The recording service of a picture: its status is set once and it acts on nothing.
class PictureRecordingService final : public ScreenRecordingService {
public:
    void start(const ScreenRecordingTarget&) override {}
    void stop() override {}
    void togglePause() override {}
    void discard() override {}
    void cancelCountdown() override {}
    void copy(const std::filesystem::path&) override {}
    void reveal(const std::filesystem::path&) override {}
    void makeGIF(const ScreenRecordingResult&) override {}
    void deleteRecording(const std::filesystem::path&) override {}
};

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

struct RecordShown {
    const char* name;
    RecordStatus::Kind status;
    // The recording is paused.
    bool paused = false;
    bool menuOpen = false;
    IslandEdge edge = IslandEdge::top;
};

// The open island of a plain 1440 x 900 display on its home page; a countdown 2.4 s from its
// end, a recording 2 minutes 5 seconds long (an odd second: its symbol dim).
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
    picture->recorder.status.set(status);
    if (shown.menuOpen) {
        picture->settings.screenRecordingMicrophone.set(true);
        picture->settings.screenRecordingSystemAudio.set(false);
        picture->settings.screenRecordingShowsClicks.set(false);
    }

    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(shown.edge), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.settings = &picture->settings, .recorder = &picture->recorder});
    model->isRecordMenuOpen.set(shown.menuOpen);
    model->presentation.set(IslandPresentation::expanded);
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
    };
    for (const RecordShown& item : shown) {
        const Result<void> added = registry.add(
            {item.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
             [item](const platform::PlatformPorts& ports) { return recordIsland(ports, item); },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
