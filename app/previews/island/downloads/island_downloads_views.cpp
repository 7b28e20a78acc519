#include "app/previews/island/downloads/island_downloads_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/downloads/preview_downloads.h"
#include "app/settings_window/downloads/downloads_settings_view_model.h"
#include "core/logger.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/downloads/island_downloads_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/downloads/downloads_service.h"

namespace korvane::app {
namespace {

// What the page reads of the island content's view model: the page model over the preview.
class IslandDownloadsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* downloads READ downloads CONSTANT)

public:
    IslandDownloadsPreview(const platform::PlatformPorts& ports, DownloadsPreviewState state,
                           bool list)
        : settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        settings_.islandDownloadsEnabled.set(state != DownloadsPreviewState::intro);
        settings_.islandDownloadsViewStyle.set(list ? DownloadsViewStyle::list
                                                    : DownloadsViewStyle::icons);
        service_.folders.set({kPreviewDownloads, kPreviewDesktop});
        service_.hasLooked.set(state != DownloadsPreviewState::looking);
        const auto access =
            state == DownloadsPreviewState::notAllowed ? DownloadsService::FolderAccess::denied
            : state == DownloadsPreviewState::missing  ? DownloadsService::FolderAccess::missing
                                                       : DownloadsService::FolderAccess::allowed;
        service_.access.set({{kPreviewDownloads, access}, {kPreviewDesktop, access}});
        if (state != DownloadsPreviewState::empty && state != DownloadsPreviewState::intro &&
            state != DownloadsPreviewState::looking)
            service_.items.set(previewDownloadItems(state, ports.mainQueue.clock().now()));
        service_.pictures[previewPictureFileId()] = previewDownloadPicture();
        page_ = std::make_unique<IslandDownloadsPageModel>(service_, settings_, actions_,
                                                           ports.mainQueue);
        if (state == DownloadsPreviewState::menu)
            page_->toggleMenu(
                QString::fromStdString(std::string(kPreviewDownloads) + "/quarterly-report.pdf"));
    }

    QObject* downloads() const { return page_.get(); }

private:
    AppSettings settings_;
    PreviewDownloads service_;
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<IslandDownloadsPageModel> page_;
};

// What the ring, the strip and the band's button read: the activity over the preview.
class IslandDownloadActivityPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* activity READ activity CONSTANT)

public:
    IslandDownloadActivityPreview(DownloadActivity activity, bool hasNew) {
        service_.activity.set(activity);
        service_.hasNew.set(hasNew);
    }

    QObject* activity() { return &model_; }

private:
    PreviewDownloads service_;
    IslandDownloadActivityModel model_{service_};
};

void registerActivityViews(ViewRegistry& registry) {
    struct ActivityPreviewEntry {
        const char* name;
        DownloadActivity activity;
        bool hasNew;
    } entries[] = {
        {"idle", {}, false},
        {"new-files", {}, true},
        {"starting", {.count = 1, .fraction = 0.0, .completed = 0}, true},
        {"part-done", {.count = 2, .fraction = 0.4, .completed = 40'000'000}, false},
        {"done", {.count = 1, .fraction = 1.0, .completed = 9'000'000}, false},
        {"no-total", {.count = 1, .completed = 1'234'567'890}, false},
    };
    for (const ActivityPreviewEntry& entry : entries) {
        auto added = registry.add(
            {std::string("IslandDownloadActivity-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandDownloadActivityPreview.qml")),
             [activity = entry.activity,
              hasNew = entry.hasNew](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandDownloadActivityPreview>(activity, hasNew);
             },
             QSize(480, 64)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

// What the settings window's Downloads page is drawn over, owned by its view model as its QObject
// child: settings of its own and watched folders, one of them gone.
class DownloadsSettingsPreview : public QObject {
public:
    DownloadsSettingsPreview(const platform::PlatformPorts& ports, bool enabled)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        settings.islandDownloadsEnabled.set(enabled);
        service.folders.set({kPreviewDownloads, kPreviewDesktop, "/media/ana/USB STICK/incoming"});
        service.access.set(
            {{kPreviewDownloads, DownloadsService::FolderAccess::allowed},
             {kPreviewDesktop, DownloadsService::FolderAccess::denied},
             {"/media/ana/USB STICK/incoming", DownloadsService::FolderAccess::missing}});
    }

    AppSettings settings;
    PreviewDownloads service;
};

void registerSettingsViews(ViewRegistry& registry) {
    for (const bool enabled : {false, true}) {
        auto added = registry.add(
            {std::string("DownloadsSettingsView-") + (enabled ? "folders" : "off"),
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/DownloadsSettingsView.qml")),
             [enabled](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 auto preview = std::make_unique<DownloadsSettingsPreview>(ports, enabled);
                 auto viewModel = std::make_unique<DownloadsSettingsViewModel>(
                     DownloadsSettingsEnvironment{preview->settings, preview->service,
                                                  ports.fileChooser, kPreviewDownloads, "/home/ana"});
                 preview.release()->setParent(viewModel.get());
                 return viewModel;
             },
             QSize(560, 520)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace

void registerIslandDownloadsViews(ViewRegistry& registry) {
    struct DownloadsPreviewEntry {
        const char* name;
        DownloadsPreviewState state;
        bool list;
    } entries[] = {
        {"intro", DownloadsPreviewState::intro, true},
        {"looking", DownloadsPreviewState::looking, true},
        {"not-allowed", DownloadsPreviewState::notAllowed, true},
        {"missing", DownloadsPreviewState::missing, true},
        {"empty", DownloadsPreviewState::empty, true},
        {"growing-list", DownloadsPreviewState::growing, true},
        {"growing-icons", DownloadsPreviewState::growing, false},
        {"stalled-list", DownloadsPreviewState::stalled, true},
        {"stalled-icons", DownloadsPreviewState::stalled, false},
        {"finished-list", DownloadsPreviewState::finished, true},
        {"finished-icons", DownloadsPreviewState::finished, false},
        {"menu-list", DownloadsPreviewState::menu, true},
        {"menu-icons", DownloadsPreviewState::menu, false},
    };
    for (const DownloadsPreviewEntry& entry : entries) {
        auto added = registry.add(
            {std::string("IslandDownloadsPage-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandDownloadsPagePreview.qml")),
             [state = entry.state,
              list = entry.list](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandDownloadsPreview>(ports, state, list);
             },
             QSize(804, 256)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    registerActivityViews(registry);
    registerSettingsViews(registry);
    registerIslandDownloadsWidgetViews(registry);
}

}  // namespace korvane::app

#include "island_downloads_views.moc"
