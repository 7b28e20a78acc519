#include "island/views/home/widgets/capture/island_screenshot_widget_model.h"

#include <QByteArray>
#include <chrono>

#include "capture/screenshots/screenshot_service.h"
#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/capture/island_capture_widget_faces.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

constexpr auto kScreenshotWidgetCountdownTick = std::chrono::milliseconds(250);

std::string screenshotWidgetSource(const platform::EncodedPicture& picture) {
    return "data:image/png;base64," +
           QByteArray(picture.bytes.data(), static_cast<qsizetype>(picture.bytes.size()))
               .toBase64()
               .toStdString();
}

}  // namespace

IslandScreenshotWidgetModel::IslandScreenshotWidgetModel(ScreenshotService& screenshots,
                                                         const AppSettings* settings,
                                                         IslandActionsObject& actions,
                                                         Scheduler& scheduler, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::screenshot, parent),
      screenshots_(screenshots),
      settings_(settings),
      actions_(actions),
      scheduler_(scheduler) {
    watches_.push_back(screenshots_.status.subscribe([this](const auto&) { follow(); }));
    watches_.push_back(screenshots_.shelf.subscribe([this](const auto&) { follow(); }));
    follow();
}

IslandScreenshotWidgetModel::~IslandScreenshotWidgetModel() = default;

void IslandScreenshotWidgetModel::follow() {
    const bool countingDown =
        screenshots_.status.get().kind == ScreenshotService::Status::Kind::countingDown;
    if (countingDown && !countdownTicks_.active())
        countdownTicks_ = scheduler_.every(
            std::chrono::duration_cast<Duration>(kScreenshotWidgetCountdownTick),
            [this] { redraw(); });
    else if (!countingDown)
        countdownTicks_.reset();
    const auto& records = screenshots_.shelf.get().records;
    const std::string key = records.empty() ? std::string()
                                            : records.front().id.toString() + "-" +
                                                  std::to_string(records.front().revision);
    if (key != thumbnailKey_) {
        thumbnailKey_ = key;
        if (!records.empty()) {
            // The service caches the picture; the answer only asks for a redraw.
            std::weak_ptr<bool> alive = alive_;
            screenshots_.thumbnail(records.front().id,
                                   [this, alive](std::optional<platform::EncodedPicture>) {
                                       if (!alive.expired())
                                           redraw();
                                   });
        }
    }
    redraw();
}

void IslandScreenshotWidgetModel::redraw() {
    IslandScreenshotWidgetState state{.status = screenshots_.status.get()};
    const auto& records = screenshots_.shelf.get().records;
    if (!records.empty()) {
        state.latest = records.front();
        if (const auto cached = screenshots_.cachedThumbnail(records.front().id))
            state.thumbnail = screenshotWidgetSource(*cached);
    }
    if (settings_)
        state.keepsRecents = settings_->screenshotKeepsRecents.get();
    show(islandScreenshotWidgetFace(state, scheduler_.clock().now(), userFormatLocale()));
}

void IslandScreenshotWidgetModel::pressButton() {
    actions_.press(QStringLiteral("screenshot"));
}

}  // namespace korvane

#include "moc_island_screenshot_widget_model.cpp"
