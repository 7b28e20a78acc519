#include "platform/linux/files/file_thumbnails_xdg.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QUrl>

#include "core/files/atomic_file.h"

namespace korvane::platform {
namespace {

constexpr std::size_t kMostCachedBytes = 4u << 20;
// The largest thumbnails of the cache ("xx-large") are 1024 pixels a side.
constexpr int kMostCachedSide = 1024;
constexpr std::size_t kMostPictureBytes = 64u << 20;
constexpr qint64 kMostPicturePixels = 50'000'000;

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
}

// A cached thumbnail stands for the file only while it records the file's modification time.
std::optional<std::string> cachedThumbnail(const std::filesystem::path& thumbnail,
                                           std::int64_t fileModified) {
    auto png = readFile(thumbnail, kMostCachedBytes);
    if (!png)
        return std::nullopt;
    const QByteArray bytes = bytesOf(*png);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Decoded to read its text: the reader's own text lookup splits keys at their colons.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.width() > kMostCachedSide ||
        size.height() > kMostCachedSide)
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull() || image.text(QStringLiteral("Thumb::MTime")).toLongLong() != fileModified)
        return std::nullopt;
    return std::move(*png);
}

// Whether the file's name calls it a picture of a format Qt reads: a folder of documents is not
// read through just to find that none is a picture.
bool namedAsPicture(const std::filesystem::path& file) {
    const QByteArray extension =
        QByteArray::fromStdString(file.extension().string()).mid(1).toLower();
    return !extension.isEmpty() && QImageReader::supportedImageFormats().contains(extension);
}

std::optional<std::string> scaledPicture(const std::filesystem::path& file, int pixels) {
    if (!namedAsPicture(file))
        return std::nullopt;
    auto content = readFile(file, kMostPictureBytes);
    if (!content)
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytesOf(*content));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty() ||
        static_cast<qint64>(size.width()) * size.height() > kMostPicturePixels)
        return std::nullopt;
    if (size.width() > pixels || size.height() > pixels)
        reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.width() > pixels || image.height() > pixels)  // a reader that ignores the scale
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        return std::nullopt;
    return png.toStdString();
}

}  // namespace

FileThumbnailsXdg::FileThumbnailsXdg(std::filesystem::path thumbnailCache)
    : cache_(std::move(thumbnailCache)) {}

std::filesystem::path FileThumbnailsXdg::cachedThumbnailPath(const std::filesystem::path& file,
                                                             const char* size) const {
    const QByteArray uri = QUrl::fromLocalFile(QString::fromStdString(file.string())).toEncoded();
    const QByteArray md5 = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex();
    return cache_ / size / (md5.toStdString() + ".png");
}

std::optional<std::string> FileThumbnailsXdg::thumbnailPng(const std::filesystem::path& path,
                                                           int pixels) const {
    struct stat status {};
    if (pixels < 1 || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const char* sizes[] = {"normal", "large"};
    if (pixels > 128)
        std::swap(sizes[0], sizes[1]);
    for (const char* size : sizes)
        if (auto cached = cachedThumbnail(cachedThumbnailPath(path, size), status.st_mtime))
            return cached;
    return scaledPicture(path, pixels);
}

}  // namespace korvane::platform
