#include "app/settings_window/downloads/downloads_settings_view_model.h"

#include <QVariantMap>

#include "core/files/home_path.h"
#include "core/localized.h"
#include "platform/files/file_chooser.h"
#include "settings/app_settings.h"
#include "tools/downloads/download_folders.h"
#include "tools/downloads/downloads_service.h"

namespace korvane {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

DownloadsSettingsViewModel::DownloadsSettingsViewModel(DownloadsSettingsEnvironment environment,
                                                       QObject* parent)
    : QObject(parent),
      env_(std::move(environment)),
      self_(std::make_shared<DownloadsSettingsViewModel*>(this)) {
    const auto follow = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(env_.settings.islandDownloadsEnabled.subscribe(follow));
    watches_.push_back(env_.settings.islandDownloadsOnRidud.subscribe(follow));
    watches_.push_back(env_.settings.islandAlertDownloads.subscribe(follow));
    watches_.push_back(env_.downloads.folders.subscribe(follow));
    watches_.push_back(env_.downloads.access.subscribe(follow));
}

DownloadsSettingsViewModel::~DownloadsSettingsViewModel() {
    *self_ = nullptr;
}

bool DownloadsSettingsViewModel::downloadsEnabled() const {
    return env_.settings.islandDownloadsEnabled.get();
}

void DownloadsSettingsViewModel::setDownloadsEnabled(bool on) {
    env_.settings.islandDownloadsEnabled.set(on);
}

bool DownloadsSettingsViewModel::onRidud() const {
    return env_.settings.islandDownloadsOnRidud.get();
}

void DownloadsSettingsViewModel::setOnRidud(bool on) {
    env_.settings.islandDownloadsOnRidud.set(on);
}

bool DownloadsSettingsViewModel::alertDownloads() const {
    return env_.settings.islandAlertDownloads.get();
}

void DownloadsSettingsViewModel::setAlertDownloads(bool on) {
    env_.settings.islandAlertDownloads.set(on);
}

QVariantList DownloadsSettingsViewModel::folders() const {
    const std::vector<std::string>& folders = env_.downloads.folders.get();
    const auto& access = env_.downloads.access.get();
    QVariantList rows;
    for (const std::string& path : folders) {
        QString note;
        if (const auto found = access.find(path); found != access.end()) {
            if (found->second == DownloadsService::FolderAccess::missing)
                // Watched all the same: the Downloads page shows it once it is made.
                note = q(localized("DownloadsSettings", "Not There Yet"));
            else if (found->second == DownloadsService::FolderAccess::denied)
                note = q(localized("DownloadsSettings", "Can\u2019t Be Read"));
        }
        rows.push_back(QVariantMap{{"path", q(path)},
                                   {"name", q(lastPathComponent(path))},
                                   {"shownPath", q(shortenedHomePath(path, env_.home))},
                                   {"note", note},
                                   {"removable", folders.size() >= 2}});
    }
    return rows;
}

void DownloadsSettingsViewModel::addFolders() {
    platform::FileChooserRequest request;
    request.chooseFiles = false;
    request.chooseFolders = true;
    request.multipleSelection = true;
    request.canCreateFolders = true;
    request.startFolder = env_.home;
    request.prompt = localized("DownloadsSettings", "Add to Island");
    request.message = localized("DownloadsSettings",
                                "Choose the folders whose new files the Downloads page shows.");
    env_.fileChooser.choose(
        request, [weak = std::weak_ptr(self_)](std::vector<std::filesystem::path> chosen) {
            const auto self = weak.lock();
            if (!self || !*self || chosen.empty())
                return;
            DownloadsSettingsEnvironment& env = (*self)->env_;
            std::vector<std::string> running = env.settings.islandDownloadFolders.get();
            for (const std::filesystem::path& folder : chosen)
                running =
                    addingWatchedFolder(folder.string(), running, env.defaultFolder, env.home);
            env.settings.islandDownloadFolders.set(running);
        });
}

void DownloadsSettingsViewModel::removeFolder(const QString& path) {
    env_.settings.islandDownloadFolders.set(
        removingWatchedFolder(path.toStdString(), env_.settings.islandDownloadFolders.get(),
                              env_.defaultFolder, env_.home));
}

}  // namespace korvane

#include "moc_downloads_settings_view_model.cpp"
