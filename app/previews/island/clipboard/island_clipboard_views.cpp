#include "app/previews/island/clipboard/island_clipboard_views.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QUrl>
#include <memory>

#include "app/previews/island/clipboard/preview_clipboard_history.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/clipboard/island_clip_cards_model.h"
#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/clipboard/clipboard_history_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

enum class ClipboardShown {
    intro,
    permission,
    empty,
    regular,
    compact,
    menu,
    clearing,
    pausedFiltered
};

// A 320 x 200 picture: a sky over a hill with a sun.
std::string previewPicturePng() {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(90, 160, 230));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 210, 80));
    painter.drawEllipse(QPoint(240, 60), 28, 28);
    painter.setBrush(QColor(70, 150, 80));
    painter.drawEllipse(QPoint(120, 260), 220, 120);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Clip previewClip(ClipKind kind, WallTime at, std::optional<std::string> preview = {}) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.preview = std::move(preview);
    clip.digest = std::string(32, '0');
    return clip;
}

std::vector<Clip> previewClips(WallTime now) {
    const ClipSource mousepad{"org.xfce.mousepad", "Mousepad", false};
    Clip text = previewClip(ClipKind::text, now - 20s,
                            "Meeting moved to Thursday at 3 pm. Bring the quarterly numbers and "
                            "the draft of the launch plan, we will go through both.");
    text.source = mousepad;
    Clip link =
        previewClip(ClipKind::link, now - 4min, "https://www.debian.org/releases/bookworm/");
    link.link = "https://www.debian.org/releases/bookworm/";
    link.isPinned = true;
    Clip picture = previewClip(ClipKind::image, now - 12min);
    picture.pixelWidth = 320;
    picture.pixelHeight = 200;
    Clip files = previewClip(ClipKind::files, now - 1h);
    files.files = {"/home/ann/Documents/Quarterly report.pdf", "/home/ann/Documents/Budget.ods",
                   "/home/ann/Pictures/Team.jpg"};
    Clip color = previewClip(ClipKind::color, now - 3h, "#3478F6");
    color.colorHex = "#3478F6";
    Clip code = previewClip(ClipKind::text, now - 26h, "git log --oneline | head -30");
    return {text, link, picture, files, color, code};
}

// An icon of the desktop as a picture draws it: a rounded square of `colour` with a white fold
// (a document) or a white bar (an application's window), `pixels` on a side.
std::optional<std::string> previewIconPng(QColor colour, bool document, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal side = pixels;
    painter.drawRoundedRect(QRectF(side * 0.1, side * 0.05, side * 0.8, side * 0.9), side * 0.12,
                            side * 0.12);
    painter.setBrush(Qt::white);
    if (document)
        painter.drawRect(QRectF(side * 0.25, side * 0.3, side * 0.5, side * 0.08));
    else
        painter.drawRect(QRectF(side * 0.1, side * 0.05, side * 0.8, side * 0.2));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The settings, the history and the page model of one picture, living as long as the preview.
class IslandClipboardPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* clipboard READ clipboard CONSTANT)

public:
    IslandClipboardPreview(const platform::PlatformPorts& ports, ClipboardShown shown)
        : clock_(ports.mainQueue.clock().now()),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          stand_(
              clock_, platform::appSupportDirectory(ports.paths) / "Clipboard",
              ClipboardHistorySettings{settings_.clipboardHistoryEnabled,
                                       settings_.clipboardRetention},
              // The desktop's icons as a picture draws them.
              [](const std::string&, int pixels) {
                  return previewIconPng(QColor(0x3b, 0x82, 0xf6), false, pixels);
              },
              [](const std::string& path, int pixels) {
                  const bool sheet = path.ends_with(".ods");
                  return previewIconPng(sheet ? QColor(0x22, 0xa0, 0x55) : QColor(0xe0, 0x4a, 0x3a),
                                        true, pixels);
              }) {
        const bool on = shown != ClipboardShown::intro && shown != ClipboardShown::pausedFiltered;
        settings_.clipboardHistoryEnabled.set(on);
        settings_.clipboardCompactCards.set(shown == ClipboardShown::compact);
        stand_.service.isWatching.set(on);
        if (shown == ClipboardShown::permission) {
            stand_.access = ClipboardAccess::denied;
            stand_.service.refreshAccess();
        }
        const bool withClips = shown != ClipboardShown::intro &&
                               shown != ClipboardShown::permission &&
                               shown != ClipboardShown::empty;
        if (withClips) {
            auto clips = previewClips(clock_.now());
            stand_.service.setThumbnail(previewPicturePng(), clips[2].id);
            stand_.service.history.set(ClipHistory{clips});
        }
        page_ =
            std::make_unique<IslandClipboardPageModel>(stand_.service, settings_, actions_, clock_);
        // The cards ask for their icons as they are read; the picture shows them read.
        for (int row = 0; row < page_->clipCount(); ++row)
            page_->cardList().card(row);
        clock_.runPending();
        clock_.runPending();
        if (shown == ClipboardShown::menu)
            page_->toggleMenu(
                QString::fromStdString(stand_.service.history.get().clips[1].id.toString()));
        if (shown == ClipboardShown::clearing)
            page_->askClear();
        if (shown == ClipboardShown::pausedFiltered) {
            stand_.service.history.set(ClipHistory{{previewClips(clock_.now())[0]}});
            page_->selectFilter(QStringLiteral("images"));
        }
    }

    QObject* clipboard() const { return page_.get(); }

private:
    ManualScheduler clock_;
    AppSettings settings_;
    PreviewClipboardHistory stand_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandClipboardPageModel> page_;
};

}  // namespace

void registerIslandClipboardViews(ViewRegistry& registry) {
    const std::pair<const char*, ClipboardShown> states[] = {
        {"intro", ClipboardShown::intro},       {"permission", ClipboardShown::permission},
        {"empty", ClipboardShown::empty},       {"regular", ClipboardShown::regular},
        {"compact", ClipboardShown::compact},   {"menu", ClipboardShown::menu},
        {"clearing", ClipboardShown::clearing}, {"paused-filtered", ClipboardShown::pausedFiltered},
    };
    for (const auto& [name, shown] : states) {
        auto added = registry.add(
            {std::string("IslandClipboardPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandClipboardPagePreview.qml")),
             [shown = shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandClipboardPreview>(ports, shown);
             },
             QSize(804, 216)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_clipboard_views.moc"
