#include "app/previews/island/island_downloads_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "core/logger.h"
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
}

}  // namespace korvane::app

#include "island_downloads_views.moc"
