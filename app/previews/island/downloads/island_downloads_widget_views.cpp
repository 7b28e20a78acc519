#include <QObject>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "app/previews/island/downloads/island_downloads_views.h"
#include "app/previews/island/downloads/preview_downloads.h"
#include "app/previews/island/island_view_pictures.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

enum class DownloadsWidgetShown { off, empty, running, finished };

// The Downloads widget on Home at both sizes over the preview's downloads, living as long as the
// preview.
class IslandDownloadsWidgetsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* home READ home CONSTANT)

public:
    IslandDownloadsWidgetsPreview(const platform::PlatformPorts& ports, DownloadsWidgetShown shown,
                                  bool medium, bool rows)
        : clock_(*parseIso8601("2026-06-11T09:30:00Z")),
          model_(pictureIslandMetrics(IslandEdge::top), clock_),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        using enum DownloadsWidgetShown;
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = false;
        widgets.add(IslandWidget::downloads);
        if (medium)
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::downloads);
        settings_.islandHomeWidgets.set(widgets);
        settings_.islandDownloadsEnabled.set(shown != off);
        settings_.islandDownloadsViewStyle.set(rows ? DownloadsViewStyle::list
                                                    : DownloadsViewStyle::icons);
        service_.folders.set({kPreviewDownloads, kPreviewDesktop});
        service_.hasLooked.set(true);
        const WallTime now = clock_.now();
        if (shown == running || shown == off) {
            auto items = previewDownloadItems(DownloadsPreviewState::growing, now);
            service_.items.set(items);
            service_.activity.set(DownloadActivity::of(items));
        } else if (shown == finished) {
            auto items = previewDownloadItems(DownloadsPreviewState::finished, now);
            std::rotate(items.begin(), items.begin() + 1, items.begin() + 2);
            service_.items.set(items);
        }
        service_.pictures[previewPictureFileId()] = previewDownloadPicture();
        page_ = std::make_unique<IslandHomePageModel>(
            model_, IslandWidgetContext{.settings = &settings_, .downloads = &service_}, actions_);
        page_->setWidth(kWidth);
    }

    QObject* home() const { return page_.get(); }

    static constexpr double kWidth = 764;

private:
    ManualScheduler clock_;
    IslandModel model_;
    AppSettings settings_;
    PreviewDownloads service_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandHomePageModel> page_;
};

}  // namespace

void registerIslandDownloadsWidgetViews(ViewRegistry& registry) {
    using enum DownloadsWidgetShown;
    const struct {
        const char* name;
        DownloadsWidgetShown shown;
        bool medium;
        bool rows;
    } entries[] = {
        {"off", off, false, false},
        {"empty", empty, true, false},
        {"running-small", running, false, false},
        {"running-icons", running, true, false},
        {"running-rows", running, true, true},
        {"finished-small", finished, false, false},
        {"finished-icons", finished, true, false},
    };
    for (const auto& entry : entries) {
        auto added = registry.add(
            {std::string("IslandHomeDownloadsWidgets-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePagePreview.qml")),
             [shown = entry.shown, medium = entry.medium,
              rows = entry.rows](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandDownloadsWidgetsPreview>(ports, shown, medium, rows);
             },
             QSize(784, 170)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_downloads_widget_views.moc"
