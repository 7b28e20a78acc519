#include "platform/linux/files/file_types_mime.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QStringList>

namespace korvane::platform {

namespace {

bool isImageType(const QMimeType& type) {
    if (!type.isValid() || type.isDefault())
        return false;
    if (type.name().startsWith(QLatin1String("image/")))
        return true;
    const QStringList parents = type.allAncestors();
    for (const QString& parent : parents) {
        if (parent.startsWith(QLatin1String("image/")))
            return true;
    }
    return false;
}

}  // namespace

bool FileTypesMime::isImageExtension(std::string_view extension) const {
    if (extension.empty() || extension.find('/') != std::string_view::npos)
        return false;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = answers_.find(extension); found != answers_.end())
            return found->second;
    }
    static const QMimeDatabase database;
    const QString name =
        QStringLiteral("x.") +
        QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
    const bool image = isImageType(database.mimeTypeForFile(name, QMimeDatabase::MatchExtension));
    std::lock_guard lock(mutex_);
    answers_.emplace(std::string(extension), image);
    return image;
}

bool FileTypesMime::isKnownType(std::string_view typeName) const {
    if (typeName.empty())
        return false;
    static const QMimeDatabase database;
    return database
        .mimeTypeForName(
            QString::fromUtf8(typeName.data(), static_cast<qsizetype>(typeName.size())))
        .isValid();
}

}  // namespace korvane::platform
