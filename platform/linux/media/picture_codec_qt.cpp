#include "platform/linux/media/picture_codec_qt.h"

#include <fcntl.h>
#include <libheif/heif.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/linux/loaders/stack_libraries.h"
#include "platform/linux/media/heic_encoding.h"
#include "platform/linux/media/internal/heif_handles.h"

namespace korvane::platform {

namespace {

// Room for the largest picture within the pixel cap at eight bytes a pixel.
constexpr int kDecodeAllocationLimitMB =
    static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024)) + 1;

bool isHeif(std::string_view bytes) {
    // A HEIF file is an ISO media file, whose first box is its file type ("ftyp" after the box's
    // length): other pictures are told apart without opening libheif.
    if (bytes.size() < 12 || bytes.substr(4, 4) != "ftyp" || !heifOpen())
        return false;
    const heif_filetype_result type =
        heif_check_filetype(reinterpret_cast<const std::uint8_t*>(bytes.data()), 12);
    return type == heif_filetype_yes_supported || type == heif_filetype_maybe;
}

// The primary picture of a HEIF file, with its ICC profile when it has one; null when it does
// not decode.
QImage decodeHeif(std::string_view bytes) {
    HeifContextPointer context(heif_context_alloc());
    if (!context)
        return {};
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(),
                                                   nullptr)
            .code != heif_error_Ok)
        return {};
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    HeifHandlePointer handle(rawHandle);
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGBA, nullptr)
            .code != heif_error_Ok)
        return {};
    HeifImagePointer image(rawImage);
    int stride = 0;
    const std::uint8_t* plane =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0 || stride < width * 4)
        return {};
    QImage decoded(width, height, QImage::Format_RGBA8888);
    if (decoded.isNull())
        return {};
    for (int row = 0; row < height; ++row)
        std::memcpy(decoded.scanLine(row), plane + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(width) * 4);
    const heif_color_profile_type profile = heif_image_handle_get_color_profile_type(handle.get());
    if (profile == heif_color_profile_type_prof || profile == heif_color_profile_type_rICC) {
        QByteArray icc(
            static_cast<qsizetype>(heif_image_handle_get_raw_color_profile_size(handle.get())),
            Qt::Uninitialized);
        if (heif_image_handle_get_raw_color_profile(handle.get(), icc.data()).code == heif_error_Ok)
            decoded.setColorSpace(QColorSpace::fromIccProfile(icc));
    }
    return decoded;
}

// The width and height of a HEIF file's primary picture, read from its boxes without decoding.
std::optional<PictureSize> heifHeaderSize(std::string_view bytes) {
    HeifContextPointer context(heif_context_alloc());
    if (!context || heif_context_read_from_memory_without_copy(context.get(), bytes.data(),
                                                               bytes.size(), nullptr)
                            .code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return std::nullopt;
    HeifHandlePointer handle(rawHandle);
    const PictureSize size{heif_image_handle_get_width(handle.get()),
                           heif_image_handle_get_height(handle.get())};
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return size;
}

// The size Qt's reader for the content's format reads from the header.
std::optional<PictureSize> qtHeaderSize(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return PictureSize{size.width(), size.height()};
}

std::optional<PictureSize> headerSizeOf(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    return isHeif(bytes) ? heifHeaderSize(bytes) : qtHeaderSize(bytes);
}

// Decodes after the caps allow it; the header's size is checked first so that a picture too
// large is never allocated.
QImage decode(std::string_view bytes) {
    if (bytes.size() > kMaxPictureBytes)
        return {};
    const std::optional<PictureSize> stated = headerSizeOf(bytes);
    if (!stated || !withinPixelCap(*stated))
        return {};
    if (isHeif(bytes))
        return decodeHeif(bytes);
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

// The picture in sRGB as premultiplied pixels; none for a null picture.
std::optional<PremultipliedPixels> srgbPremultipliedPixels(QImage image) {
    if (image.isNull())
        return std::nullopt;
    const QColorSpace srgb(QColorSpace::SRgb);
    if (image.colorSpace().isValid() && image.colorSpace() != srgb)
        image.convertToColorSpace(srgb);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    return PremultipliedPixels{
        .size = {image.width(), image.height()},
        .bytesPerRow = static_cast<int>(image.bytesPerLine()),
        .bytes = std::string(reinterpret_cast<const char*>(image.constBits()),
                             static_cast<std::size_t>(image.sizeInBytes()))};
}

// Qt scales a picture of at least this many pixels down with its smooth scaling, whatever the
// factor; a smaller one it paints instead when it halves it at most.
constexpr qint64 kSmoothScalingPixels = qint64(1) << 20;

// Qt's smooth scaling works on premultiplied or opaque pixels: it converts a picture in another
// 32- or 64-bit format into a copy of its own first, a second picture of the full size beside the
// decoded one, and the scaled result back. Made here on the only reference to a picture it will
// scale that way, the same conversion happens in place; the caller converts each scaled picture
// back, so the scaled pixels are those Qt makes. Other formats are left to Qt, which cannot
// convert them in place.
void prepareForSmoothScaling(QImage& image) {
    if (qint64(image.width()) * image.height() < kSmoothScalingPixels)
        return;
    switch (image.format()) {
        case QImage::Format_ARGB32:
        case QImage::Format_RGBA8888:
        case QImage::Format_BGR30:
        case QImage::Format_A2BGR30_Premultiplied:
        case QImage::Format_RGB30:
        case QImage::Format_A2RGB30_Premultiplied:
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
            return;
        case QImage::Format_RGBA64:
            image.convertTo(QImage::Format_RGBA64_Premultiplied);
            return;
        default:
            return;
    }
}

std::optional<std::string> encode(const QImage& image, const PictureRendition& rendition) {
    if (rendition.encoding == PictureRendition::Encoding::heic)
        return heicEncoded(image, rendition.quality);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = rendition.encoding == PictureRendition::Encoding::jpeg;
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
    if (jpeg)
        writer.setQuality(static_cast<int>(std::lround(rendition.quality * 100)));
    // JPEG has no transparency: the picture's colours are kept as they are.
    const bool written = writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image);
    if (!written || encoded.isEmpty())
        return std::nullopt;
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace

PictureCodecQt::PictureCodecQt() {
    // Qt's own limit (256 MB) would refuse some pictures within the pixel cap at eight bytes a
    // pixel; the cap is what bounds a decode.
    QImageReader::setAllocationLimit(kDecodeAllocationLimitMB);
}

PictureCodecQt::~PictureCodecQt() = default;

std::optional<PictureSize> PictureCodecQt::headerSize(std::string_view bytes) const {
    return headerSizeOf(bytes);
}

bool PictureCodecQt::isPictureFile(const std::filesystem::path& file) const {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(file.string()),
                                                           QMimeDatabase::MatchContent);
    return type.name().startsWith(QLatin1String("image/"));
}

namespace {

// Each rendition of a decoded picture, in sRGB, in the order asked.
std::optional<RenderedPicture> renderImage(QImage image,
                                           std::span<const PictureRendition> renditions) {
    const QColorSpace srgb(QColorSpace::SRgb);
    if (image.colorSpace().isValid() && image.colorSpace() != srgb)
        image.convertToColorSpace(srgb);
    const PictureSize pixelSize{image.width(), image.height()};
    std::vector<std::optional<std::string>> encoded(renditions.size());
    // Renditions at the picture's own size come from the picture as decoded; the others are
    // scaled from it once a large one is in the form the smooth scaling works in.
    for (std::size_t index = 0; index < renditions.size(); ++index) {
        if (scaledDownSize(pixelSize, renditions[index].longestSide) != pixelSize)
            continue;
        if (!(encoded[index] = encode(image, renditions[index])))
            return std::nullopt;
    }
    const QImage::Format decodedFormat = image.format();
    prepareForSmoothScaling(image);
    for (std::size_t index = 0; index < renditions.size(); ++index) {
        const PictureSize size = scaledDownSize(pixelSize, renditions[index].longestSide);
        if (size == pixelSize)
            continue;
        QImage scaled =
            image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.convertTo(decodedFormat);
        if (scaled.isNull() || !(encoded[index] = encode(scaled, renditions[index])))
            return std::nullopt;
    }
    RenderedPicture rendered{.pixelSize = pixelSize, .renditions = {}};
    for (std::size_t index = 0; index < renditions.size(); ++index)
        rendered.renditions.push_back(
            {.size = scaledDownSize(pixelSize, renditions[index].longestSide),
             .bytes = std::move(*encoded[index])});
    return rendered;
}

}  // namespace

std::optional<RenderedPicture> PictureCodecQt::render(
    std::string_view bytes, std::span<const PictureRendition> renditions) const {
    QImage image = decode(bytes);
    if (image.isNull())
        return std::nullopt;
    return renderImage(std::move(image), renditions);
}

std::optional<RenderedPicture> PictureCodecQt::renderPixels(
    const OpaquePixels& pixels, PixelAlpha alpha,
    std::span<const PictureRendition> renditions) const {
    if (!pixelsAddUp(pixels) || !withinPixelCap(pixels.size))
        return std::nullopt;
    // Read in place: Qt's RGB32 and ARGB32_Premultiplied are the display's 32-bit words as they
    // are. Scaling makes new pictures; one at the pixels' own size is encoded from them directly.
    QImage image(reinterpret_cast<const uchar*>(pixels.bytes.data()), pixels.size.width,
                 pixels.size.height, pixels.bytesPerRow,
                 alpha == PixelAlpha::premultiplied ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    return renderImage(std::move(image), renditions);
}

bool PictureCodecQt::encodesHeic() const {
    return heicEncoderInstalled();
}

namespace {

// Dots per inch as Qt keeps them, per metre.
int dotsPerMetre(double dotsPerInch) {
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

std::optional<std::string> written(const QImage& image, const char* format, int quality = -1) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image) || encoded.isEmpty())
        return std::nullopt;
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace

std::optional<std::string> PictureCodecQt::reencoded(std::string_view bytes,
                                                     PictureRendition::Encoding encoding,
                                                     double quality, double dotsPerInch) const {
    QImage image = decode(bytes);
    if (image.isNull())
        return std::nullopt;
    const bool jpeg = encoding == PictureRendition::Encoding::jpeg;
    if (jpeg && image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        flat.setColorSpace(image.colorSpace());
        image = std::move(flat);
    }
    image.setDotsPerMeterX(dotsPerMetre(dotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(dotsPerInch));
    if (jpeg)
        return written(image, "jpeg",
                       static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
    return written(image, "png");
}

std::optional<EncodedPicture> PictureCodecQt::cut(std::string_view bytes, PictureCrop crop,
                                                  PictureSize size) const {
    if (size.width < 1 || size.height < 1 || !withinPixelCap(size) ||
        bytes.size() > kMaxPictureBytes)
        return std::nullopt;
    const std::optional<PictureSize> stated = headerSizeOf(bytes);
    if (!stated || !withinPixelCap(*stated))
        return std::nullopt;
    const QRect part = QRect(crop.x, crop.y, crop.width, crop.height)
                           .intersected(QRect(0, 0, stated->width, stated->height));
    if (part.isEmpty())
        return std::nullopt;
    QImage image;
    if (isHeif(bytes)) {
        image = decodeHeif(bytes).copy(part).scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    } else {
        QByteArray data =
            QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The reader clips first and scales the part while it decodes (JPEG decodes at a
        // fraction of its size), so the whole picture is never held at full size when it
        // needs not be.
        reader.setClipRect(part);
        reader.setScaledSize(QSize(size.width, size.height));
        reader.setQuality(100);
        image = reader.read();
    }
    if (image.isNull())
        return std::nullopt;
    if (image.size() != QSize(size.width, size.height))
        image =
            image.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::optional<std::string> png = written(image, "png");
    if (!png)
        return std::nullopt;
    return EncodedPicture{.size = size, .bytes = std::move(*png)};
}

std::optional<std::string> PictureCodecQt::pngOfPixels(const OpaquePixels& pixels,
                                                       double dotsPerInch) const {
    const PictureSize size = pixels.size;
    if (!pixelsAddUp(pixels) || !withinPixelCap(size))
        return std::nullopt;
    // Qt's RGB32 is the same xRGB word: the display's bytes are the picture as they are, and the
    // unused byte is never read as alpha.
    QImage image(reinterpret_cast<const uchar*>(pixels.bytes.data()), size.width, size.height,
                 pixels.bytesPerRow, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre(dotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(dotsPerInch));
    return written(image, "png");
}

}  // namespace korvane::platform

namespace korvane::platform {

std::optional<PremultipliedPixels> PictureCodecQt::decodedPixels(std::string_view bytes) const {
    return srgbPremultipliedPixels(decode(bytes));
}

std::optional<std::string> PictureCodecQt::pngOfPremultipliedPixels(
    const PremultipliedPixels& pixels, double dotsPerInch) const {
    if (!pixelsAddUp(pixels) || !withinPixelCap(pixels.size))
        return std::nullopt;
    // Qt's premultiplied ARGB32 is the same word: the pixels are read where they are.
    QImage image(reinterpret_cast<const uchar*>(pixels.bytes.data()), pixels.size.width,
                 pixels.size.height, pixels.bytesPerRow, QImage::Format_ARGB32_Premultiplied);
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    image.setDotsPerMeterX(dotsPerMetre(dotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(dotsPerInch));
    return written(image, "png");
}

}  // namespace korvane::platform

namespace korvane::platform {

namespace {

// The file opened for reading when it is a regular one within the byte cap. It is opened without
// blocking and looked at before anything is read, so a FIFO or a device in its place is refused
// and never waited on.
std::unique_ptr<QFile> openedPictureFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) > kMaxPictureBytes) {
        ::close(descriptor);
        return nullptr;
    }
    if (const int flags = ::fcntl(descriptor, F_GETFL); flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    auto opened = std::make_unique<QFile>();
    if (!opened->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return opened;
}

bool fileStartsAsHeif(QFile& file) {
    const QByteArray head = file.peek(12);
    return isHeif(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::optional<PictureSize> PictureCodecQt::filePictureSize(
    const std::filesystem::path& file) const {
    const auto opened = openedPictureFile(file);
    if (!opened)
        return std::nullopt;
    if (fileStartsAsHeif(*opened))
        return heifHeaderSize(viewOf(opened->readAll()));
    QImageReader reader(opened.get());
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return PictureSize{size.width(), size.height()};
}

std::optional<PremultipliedPixels> PictureCodecQt::fileThumbnail(const std::filesystem::path& file,
                                                                 int longestSide) const {
    if (longestSide < 1)
        return std::nullopt;
    const auto opened = openedPictureFile(file);
    if (!opened)
        return std::nullopt;
    QImage image;
    if (fileStartsAsHeif(*opened)) {
        image = decode(viewOf(opened->readAll()));
        if (image.isNull())
            return std::nullopt;
        const PictureSize size = scaledDownSize({image.width(), image.height()}, longestSide);
        if (size.width != image.width() || size.height != image.height()) {
            prepareForSmoothScaling(image);
            image = image.scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        }
    } else {
        QImageReader reader(opened.get());
        reader.setAutoTransform(true);
        const QSize stated = reader.size();
        if (!stated.isValid() || stated.isEmpty() ||
            !withinPixelCap({stated.width(), stated.height()}))
            return std::nullopt;
        // Qt states and scales the picture as it shows, its orientation applied.
        const PictureSize size = scaledDownSize({stated.width(), stated.height()}, longestSide);
        if (size.width != stated.width() || size.height != stated.height())
            reader.setScaledSize(QSize(size.width, size.height));
        image = reader.read();
    }
    return srgbPremultipliedPixels(std::move(image));
}

}  // namespace korvane::platform
