#include "platform/linux/files/icons/desktop_icons_theme.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <system_error>

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kIconFileLimit = 8 * 1024 * 1024;
constexpr int kMostPixels = 1024;

// The picture at `file` fitted into a transparent square `pixels` on a side, as PNG.
std::optional<std::string> iconPicture(const fs::path& file, int pixels) {
    std::error_code error;
    if (fs::file_size(file, error) > kIconFileLimit || error)
        return std::nullopt;
    QImageReader reader(QString::fromStdString(file.string()));
    const QSize natural = reader.size();
    // Scalable pictures are drawn at the size asked, the others scaled after reading.
    if (natural.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize) &&
        reader.format() == "svg")
        reader.setScaledSize(natural.scaled(pixels, pixels, Qt::KeepAspectRatio));
    const QImage read = reader.read();
    if (read.isNull())
        return std::nullopt;
    QImage square(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    const QImage fitted =
        read.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((pixels - fitted.width()) / 2, (pixels - fitted.height()) / 2, fitted);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!square.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

DesktopIconsTheme::DesktopIconsTheme(IconTheme theme, DesktopEntries entries)
    : theme_(std::move(theme)), entries_(std::move(entries)) {}

std::unique_ptr<DesktopIconsTheme> DesktopIconsTheme::forDesktop(std::string themeName) {
    return std::make_unique<DesktopIconsTheme>(
        IconTheme(themeName.empty() ? "hicolor" : std::move(themeName), IconTheme::xdgBaseFolders(),
                  IconTheme::xdgPixmapFolders()),
        DesktopEntries(DesktopEntries::xdgApplicationFolders()));
}

std::optional<std::string> DesktopIconsTheme::drawn(std::string_view name, int pixels) {
    if (pixels <= 0 || pixels > kMostPixels)
        return std::nullopt;
    const std::optional<fs::path> file = theme_.find(name, pixels);
    return file ? iconPicture(*file, pixels) : std::nullopt;
}

std::optional<std::string> DesktopIconsTheme::applicationIcon(const std::string& desktopId,
                                                              int pixels) {
    const std::lock_guard lock(mutex_);
    const std::optional<DesktopEntry> entry = entries_.byId(desktopId);
    if (!entry || entry->icon.empty())
        return std::nullopt;
    return drawn(entry->icon, pixels);
}

std::optional<std::string> DesktopIconsTheme::namedIcon(std::string_view name, int pixels) {
    const std::lock_guard lock(mutex_);
    return drawn(name, pixels);
}

std::optional<std::string> DesktopIconsTheme::fileIcon(const std::string& path, int pixels) {
    const std::lock_guard lock(mutex_);
    std::error_code error;
    std::vector<std::string> names;
    if (fs::is_directory(path, error)) {
        names = {"folder"};
    } else {
        // By the name alone: reading a FIFO or a device to learn its type could block.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path),
                                                               QMimeDatabase::MatchExtension);
        names = {type.iconName().toStdString(), type.genericIconName().toStdString()};
    }
    names.push_back("text-x-generic");
    for (const std::string& name : names)
        if (auto picture = drawn(name, pixels))
            return picture;
    return std::nullopt;
}

}  // namespace korvane::platform
