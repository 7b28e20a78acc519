#include "app/previews/island/screenshots/island_screenshot_views.h"

#include <QUrl>
#include <chrono>
#include <string>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/picture_screenshot_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/time/iso8601.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/screenshots/island_screenshots_page_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using ShotStatus = ScreenshotService::Status;

// The clock and the service of one picture, living as long as its view model (their child), so
// that the clock stands still.
class ScreenshotPicture : public QObject {
public:
    explicit ScreenshotPicture(WallTime at) : clock(at) {}

    ManualScheduler clock;
    PictureScreenshotService screenshots;
    // The Screenshots page's settings, over the picture's own defaults.
    std::unique_ptr<AppSettings> settings;
};

enum class ShotPreviewShown { none, picture, text, failed, permission, noText };

// The Screenshots page: none (another page), an empty shelf with keeping on or off, seven kept
// screenshots, Clear asking for its confirmation, the first screenshot's detail open.
enum class ShotsPageShown { none, empty, off, shelf, clearing, detail };

struct ScreenshotShown {
    const char* name;
    ShotStatus::Kind status = ShotStatus::Kind::idle;
    ShotPreviewShown preview = ShotPreviewShown::none;
    IslandPresentation presentation = IslandPresentation::expanded;
    const char* view = "IslandView";
    ShotsPageShown page = ShotsPageShown::none;
};

// The island of a plain 1440 x 900 display on its home page; a countdown 2.4 s from its end; a
// picture of the whole desktop, copied and saved into the Pictures folder.
std::unique_ptr<QObject> screenshotIsland(const ScreenshotShown& shown,
                                          const platform::PlatformPorts& ports) {
    const WallTime now = *parseIso8601("2026-06-11T09:30:00Z");
    auto picture = std::make_unique<ScreenshotPicture>(now);
    if (shown.page != ShotsPageShown::none) {
        picture->settings = std::make_unique<AppSettings>(
            ports.defaults.standard(),
            AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue});
        AppSettings& settings = *picture->settings;
        settings.screenshotKeepsRecents.set(shown.page != ShotsPageShown::off);
        settings.screenshotCopiesToClipboard.set(true);
        settings.screenshotSavesToFolder.set(false);
        settings.screenshotFolder.set("/home/ada/Desktop");
        if (shown.page != ShotsPageShown::empty && shown.page != ShotsPageShown::off) {
            std::vector<ScreenshotRecord> kept;
            for (int i = 0; i < 7; ++i) {
                ScreenshotRecord record;
                record.id = Uuid::random();
                record.date = now - std::chrono::minutes(7 * i);
                record.pixelWidth = 1920;
                record.pixelHeight = 1080;
                record.fileName = "Screenshot " + std::to_string(i) + ".png";
                kept.push_back(record);
            }
            picture->screenshots.shelf.set(ScreenshotShelf(kept));
        }
    }
    ShotStatus status;
    status.kind = shown.status;
    status.endsAt = now + 2400ms;
    picture->screenshots.status.set(status);
    if (shown.status == ShotStatus::Kind::countingDown)
        picture->screenshots.stripState.set(ScreenshotStripState{now + 2400ms});
    ScreenshotRecord record;
    record.id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    record.date = now;
    record.pixelWidth = 1920;
    record.pixelHeight = 1080;
    record.fileName = "Screenshot 2026-06-11 at 09.30.00.png";
    record.savedPath = "/home/ada/Pictures/Screenshot 2026-06-11 at 09.30.00.png";
    switch (shown.preview) {
        case ShotPreviewShown::none:
            break;
        case ShotPreviewShown::picture:
            picture->screenshots.shelf.set(ScreenshotShelf({record}));
            picture->screenshots.copiedId = record.id;
            picture->screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Picture{record}});
            break;
        case ShotPreviewShown::text:
            picture->screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Text{
                "Korvane types what you say into any application, answers questions about what "
                "was said and shown, and keeps many small tools in a panel that grows from the "
                "top of the screen."}});
            break;
        case ShotPreviewShown::failed:
            picture->screenshots.preview.set(
                ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::failed}});
            break;
        case ShotPreviewShown::permission:
            picture->screenshots.preview.set(
                ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
            break;
        case ShotPreviewShown::noText:
            picture->screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::NoText{}});
            break;
    }

    auto model =
        std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model,
        IslandViewParts{.settings = picture->settings.get(), .screenshot = &picture->screenshots});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.screenshotStrip = shown.status == ShotStatus::Kind::countingDown;
    activity.screenshotPreview = shown.preview != ShotPreviewShown::none;
    viewModel->setActivity(activity);
    model->presentation.set(shown.presentation);
    if (shown.page != ShotsPageShown::none) {
        model->show(IslandTab::screenshots);
        IslandScreenshotsPageModel* page = viewModel->content()->screenshots();
        if (shown.page == ShotsPageShown::clearing)
            page->askClear();
        if (shown.page == ShotsPageShown::detail)
            page->toggleDetail(QString::fromStdString(
                picture->screenshots.shelf.get().records.front().id.toString()));
    }
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandScreenshotViews(ViewRegistry& registry) {
    using enum ShotStatus::Kind;
    using P = ShotPreviewShown;
    const ScreenshotShown shown[] = {
        {"IslandScreenshotButton-idle"},
        {"IslandScreenshotButton-countdown", countingDown},
        {"IslandScreenshotRows", idle, P::none, IslandPresentation::expanded,
         "IslandScreenshotRowsPreview"},
        {"IslandScreenshotCard-picture", idle, P::picture},
        {"IslandScreenshotCard-text", idle, P::text},
        {"IslandScreenshotCard-failure", idle, P::failed},
        {"IslandScreenshotCard-permission", idle, P::permission},
        {"IslandScreenshotCard-noText", idle, P::noText},
        {"IslandScreenshotPeek-picture", idle, P::picture, IslandPresentation::peek},
        {"IslandScreenshotStrip-countdown", countingDown, P::none, IslandPresentation::compact,
         "IslandScreenshotStripPreview"},
        {"IslandScreenshotsPage-empty", idle, P::none, IslandPresentation::expanded, "IslandView",
         ShotsPageShown::empty},
        {"IslandScreenshotsPage-off", idle, P::none, IslandPresentation::expanded, "IslandView",
         ShotsPageShown::off},
        {"IslandScreenshotsPage-shelf", idle, P::none, IslandPresentation::expanded, "IslandView",
         ShotsPageShown::shelf},
        {"IslandScreenshotsPage-clearing", idle, P::none, IslandPresentation::expanded,
         "IslandView", ShotsPageShown::clearing},
        {"IslandScreenshotsPage-detail", idle, P::none, IslandPresentation::expanded, "IslandView",
         ShotsPageShown::detail},
    };
    for (const ScreenshotShown& item : shown) {
        const Result<void> added = registry.add(
            {item.name,
             QUrl(
                 QStringLiteral("qrc:/qt/qml/Korvane/Island/%1.qml").arg(QLatin1String(item.view))),
             [item](const platform::PlatformPorts& ports) { return screenshotIsland(item, ports); },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
