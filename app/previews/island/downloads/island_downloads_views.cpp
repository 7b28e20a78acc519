#include "app/previews/island/downloads/island_downloads_views.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QUrl>
#include <memory>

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

// A downloads service that shows what it was given and watches nothing.
class PreviewDownloads final : public DownloadsService {
public:
    void start() override {}
    void pageShown(bool) override {}
    bool copyFile(const DownloadItem&) override { return false; }
    void moveToTrash(const DownloadItem&, std::function<void(bool)> done) override { done(false); }
    void revealInFinder(const DownloadItem&) override {}
    void thumbnail(const DownloadItem&, double, double,
                   std::function<void(DownloadPicturePointer)> done) override {
        done(nullptr);
    }
    std::optional<DownloadPicturePointer> cachedThumbnail(const DownloadItem& item) override {
        const auto found = pictures.find(item.id);
        if (found == pictures.end())
            return std::nullopt;
        return found->second;
    }

    // The pictures the preview shows, by item id.
    std::map<std::string, DownloadPicturePointer> pictures;
};

enum class DownloadsPreviewState {
    intro,
    looking,
    notAllowed,
    missing,
    empty,
    growing,
    stalled,
    finished,
    menu
};

constexpr const char* kDownloads = "/home/ana/Downloads";
constexpr const char* kDesktop = "/home/ana/Desktop";

DownloadItem previewFile(const std::string& folder, const std::string& name, std::int64_t size,
                         WallTime added, std::optional<std::string> link = {}) {
    DownloadItem item;
    item.id = folder + "/" + name;
    item.name = name;
    item.url = item.finalURL = "file://" + item.id;
    item.folder = "file://" + folder;
    item.added = added;
    item.size = size;
    if (link)
        item.source = DownloadSource{link, std::nullopt};
    return item;
}

DownloadItem previewPartial(const std::string& folder, const std::string& name, std::int64_t done,
                            std::optional<double> speed, WallTime added, DownloadStatus status) {
    DownloadItem item = previewFile(folder, name, done, added);
    item.url = item.finalURL + ".part";
    item.status = status;
    item.progress = DownloadProgress{.completed = done, .throughput = speed};
    return item;
}

std::vector<DownloadItem> previewItems(DownloadsPreviewState state, WallTime now) {
    using std::chrono::hours;
    using std::chrono::minutes;
    std::vector<DownloadItem> items;
    if (state == DownloadsPreviewState::growing || state == DownloadsPreviewState::menu)
        items.push_back(previewPartial(kDownloads, "debian-12.8.0-amd64-netinst.iso", 412'300'000,
                                       4'800'000, now - minutes(1), DownloadStatus::downloading));
    if (state == DownloadsPreviewState::stalled || state == DownloadsPreviewState::growing)
        items.push_back(previewPartial(kDownloads, "holiday-photos.zip", 48'100'000, std::nullopt,
                                       now - minutes(30), DownloadStatus::stalled));
    items.push_back(previewFile(kDownloads, "quarterly-report.pdf", 2'480'000, now - minutes(5),
                                "https://www.example.org/files/quarterly-report.pdf"));
    items.push_back(previewFile(kDesktop, "<img src=x> sketch of the new kitchen plan.png", 845'000,
                                now - hours(3)));
    items.push_back(previewFile(kDownloads, "meeting notes 12.odt", 31'000, now - hours(30)));
    DownloadItem folder = previewFile(kDownloads, "fonts", 0, now - hours(24 * 9));
    folder.size.reset();
    folder.isFolder = true;
    items.push_back(folder);
    items.push_back(previewFile(kDownloads, "song.flac", 28'400'000, now - hours(24 * 12)));
    return items;
}

// A picture of a plan, as a thumbnail of the listed picture file.
DownloadPicturePointer previewPicture() {
    QImage image(128, 96, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 128, 96);
    sky.setColorAt(0, QColor(244, 236, 220));
    sky.setColorAt(1, QColor(214, 196, 170));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(60, 80, 120), 3));
    painter.drawRect(14, 14, 100, 68);
    painter.drawLine(64, 14, 64, 60);
    painter.drawLine(14, 50, 64, 50);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::make_shared<const DownloadPicture>(DownloadPicture{png.toStdString()});
}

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
        service_.folders.set({kDownloads, kDesktop});
        service_.hasLooked.set(state != DownloadsPreviewState::looking);
        const auto access =
            state == DownloadsPreviewState::notAllowed ? DownloadsService::FolderAccess::denied
            : state == DownloadsPreviewState::missing  ? DownloadsService::FolderAccess::missing
                                                       : DownloadsService::FolderAccess::allowed;
        service_.access.set({{kDownloads, access}, {kDesktop, access}});
        if (state != DownloadsPreviewState::empty && state != DownloadsPreviewState::intro &&
            state != DownloadsPreviewState::looking)
            service_.items.set(previewItems(state, ports.mainQueue.clock().now()));
        service_
            .pictures[std::string(kDesktop) + "/<img src=x> sketch of the new kitchen plan.png"] =
            previewPicture();
        page_ = std::make_unique<IslandDownloadsPageModel>(service_, settings_, actions_,
                                                           ports.mainQueue);
        if (state == DownloadsPreviewState::menu)
            page_->toggleMenu(
                QString::fromStdString(std::string(kDownloads) + "/quarterly-report.pdf"));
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
        service.folders.set({kDownloads, kDesktop, "/media/ana/USB STICK/incoming"});
        service.access.set(
            {{kDownloads, DownloadsService::FolderAccess::allowed},
             {kDesktop, DownloadsService::FolderAccess::denied},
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
                                                  ports.fileChooser, kDownloads, "/home/ana"});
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
}

}  // namespace korvane::app

#include "island_downloads_views.moc"
