#include "app/previews/island/downloads/preview_downloads.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace korvane::app {
namespace {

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

}  // namespace

std::string previewPictureFileId() {
    return std::string(kPreviewDesktop) + "/<img src=x> sketch of the new kitchen plan.png";
}

std::vector<DownloadItem> previewDownloadItems(DownloadsPreviewState state, WallTime now) {
    using std::chrono::hours;
    using std::chrono::minutes;
    std::vector<DownloadItem> items;
    if (state == DownloadsPreviewState::growing || state == DownloadsPreviewState::menu)
        items.push_back(previewPartial(kPreviewDownloads, "debian-12.8.0-amd64-netinst.iso",
                                       412'300'000, 4'800'000, now - minutes(1),
                                       DownloadStatus::downloading));
    if (state == DownloadsPreviewState::stalled || state == DownloadsPreviewState::growing)
        items.push_back(previewPartial(kPreviewDownloads, "holiday-photos.zip", 48'100'000,
                                       std::nullopt, now - minutes(30), DownloadStatus::stalled));
    items.push_back(previewFile(kPreviewDownloads, "quarterly-report.pdf", 2'480'000,
                                now - minutes(5),
                                "https://www.example.org/files/quarterly-report.pdf"));
    items.push_back(previewFile(kPreviewDesktop, "<img src=x> sketch of the new kitchen plan.png",
                                845'000, now - hours(3)));
    items.push_back(
        previewFile(kPreviewDownloads, "meeting notes 12.odt", 31'000, now - hours(30)));
    DownloadItem folder = previewFile(kPreviewDownloads, "fonts", 0, now - hours(24 * 9));
    folder.size.reset();
    folder.isFolder = true;
    items.push_back(folder);
    items.push_back(previewFile(kPreviewDownloads, "song.flac", 28'400'000, now - hours(24 * 12)));
    return items;
}

DownloadPicturePointer previewDownloadPicture() {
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

}  // namespace korvane::app
