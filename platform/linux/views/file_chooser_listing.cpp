#include "platform/linux/views/file_chooser_listing.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>

namespace korvane::platform {
namespace {

bool matchesPattern(const QMimeType& type, const QString& pattern) {
    if (pattern == QLatin1String("*/*") || pattern == QLatin1String("*"))
        return true;
    if (pattern.endsWith(QLatin1String("/*"))) {
        const QString media = pattern.chopped(1);
        const QStringList aliases = type.aliases();
        return type.name().startsWith(media) ||
               std::any_of(aliases.cbegin(), aliases.cend(),
                           [&](const QString& alias) { return alias.startsWith(media); });
    }
    return type.inherits(pattern);
}

bool admitsType(const QMimeType& type, const FileChooserRequest& request) {
    return request.fileTypes.empty() ||
           std::any_of(request.fileTypes.cbegin(), request.fileTypes.cend(),
                       [&](const std::string& pattern) {
                           return matchesPattern(type, QString::fromStdString(pattern));
                       });
}

}  // namespace

bool admitsFileType(const QString& path, const FileChooserRequest& request) {
    return admitsType(QMimeDatabase().mimeTypeForFile(path), request);
}

QString savedFileType(const std::string& extension) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("file.") + QString::fromStdString(extension), QMimeDatabase::MatchExtension);
    if (extension.empty() || !type.isValid() || type.isDefault())
        return QStringLiteral("text/plain");
    return type.name();
}

QList<FileChooserEntry> listFolder(const QString& folder, const FileChooserRequest& request) {
    const QMimeDatabase types;
    QList<FileChooserEntry> entries;
    const QFileInfoList found =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : found) {
        const QMimeType type = types.mimeTypeForFile(info);
        if (!info.isDir() && !(request.chooseFiles && admitsType(type, request)))
            continue;
        entries.append({info.fileName(), QDir::cleanPath(info.absoluteFilePath()), info.isDir(),
                        type.comment()});
    }
    QCollator byName;
    byName.setNumericMode(true);
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(),
              [&](const FileChooserEntry& a, const FileChooserEntry& b) {
                  if (a.isFolder != b.isFolder)
                      return a.isFolder;
                  return byName.compare(a.name, b.name) < 0;
              });
    return entries;
}

}  // namespace korvane::platform
