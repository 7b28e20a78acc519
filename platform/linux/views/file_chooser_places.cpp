#include "platform/linux/views/file_chooser_places.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "core/localized.h"

namespace korvane::platform {

FileChooserSurroundings FileChooserSurroundings::ofUser(
    std::function<QString(const QString&)> icon) {
    FileChooserSurroundings surroundings;
    surroundings.home = QDir::cleanPath(QDir::homePath());
    surroundings.icon = std::move(icon);
    surroundings.places.push_back({surroundings.home, QStringLiteral("user-home")});
    const std::pair<QStandardPaths::StandardLocation, const char*> folders[] = {
        {QStandardPaths::DesktopLocation, "user-desktop"},
        {QStandardPaths::DocumentsLocation, "folder-documents"},
        {QStandardPaths::DownloadLocation, "folder-download"},
        {QStandardPaths::MusicLocation, "folder-music"},
        {QStandardPaths::PicturesLocation, "folder-pictures"},
        {QStandardPaths::MoviesLocation, "folder-videos"},
    };
    for (const auto& [location, iconName] : folders) {
        const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
        // An unset user folder falls back to the home folder, which is listed already.
        const bool listed =
            std::any_of(surroundings.places.begin(), surroundings.places.end(),
                        [&](const FileChooserPlace& place) { return place.path == path; });
        if (!path.isEmpty() && !listed && QFileInfo(path).isDir())
            surroundings.places.push_back({path, QLatin1String(iconName)});
    }
    return surroundings;
}

QString shownFolderPath(const QString& folder, const QString& home) {
    if (home.isEmpty() || QDir(home).isRoot())
        return folder;
    if (folder == home)
        return QStringLiteral("~");
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

QString placeName(const FileChooserPlace& place, const QString& home) {
    if (place.path == home)
        return QString::fromStdString(localized("FileChooser", "Home"));
    return QFileInfo(place.path).fileName();
}

}  // namespace korvane::platform
