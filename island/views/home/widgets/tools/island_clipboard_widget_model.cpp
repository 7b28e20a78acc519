#include "island/views/home/widgets/tools/island_clipboard_widget_model.h"

#include <QByteArray>
#include <QColor>
#include <QVariantMap>
#include <chrono>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/clipboard/island_clip_requests.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/clipboard/clipboard_history_service.h"

namespace korvane {
namespace {

QString clipWidgetQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString clipWidgetPngSource(const std::string* png) {
    if (!png)
        return {};
    return QStringLiteral("data:image/png;base64,") +
           QString::fromLatin1(
               QByteArray(png->data(), static_cast<qsizetype>(png->size())).toBase64());
}

}  // namespace

IslandClipboardWidgetModel::IslandClipboardWidgetModel(ClipboardHistoryService& clipboard,
                                                       AppSettings& settings,
                                                       IslandActionsObject& actions,
                                                       Scheduler& timers, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::clipboard, parent),
      clipboard_(clipboard),
      settings_(settings),
      actions_(actions),
      timers_(timers) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(clipboard_.history.subscribe(follow));
    watches_.push_back(clipboard_.access.subscribe(follow));
    watches_.push_back(clipboard_.thumbnailsLoaded.subscribe(follow));
    watches_.push_back(settings_.clipboardHistoryEnabled.subscribe(follow));
    watches_.push_back(settings_.clipboardClickPastes.subscribe(follow));
    redraw();
}

IslandClipboardWidgetModel::~IslandClipboardWidgetModel() = default;

void IslandClipboardWidgetModel::setMedium(bool medium) {
    if (medium == medium_)
        return;
    medium_ = medium;
    redraw();
}

void IslandClipboardWidgetModel::redraw() {
    const WallTime now = timers_.clock().now();
    auto face = islandClipboardWidgetFace(
        IslandClipboardWidgetState{clipboard_.history.get().clips, clipboard_.access.get(),
                                   settings_.clipboardHistoryEnabled.get(),
                                   settings_.clipboardClickPastes.get()},
        medium_, now, userFormatLocale());
    // Only rows with ages move on by themselves, at the start of every minute.
    const bool ages = medium_ && !face.clips.empty();
    if (ages) {
        const auto sinceMinute = now.time_since_epoch() % std::chrono::minutes(1);
        minuteTick_ = timers_.after(
            std::chrono::duration_cast<Duration>(std::chrono::minutes(1) - sinceMinute),
            [this] { redraw(); });
    } else {
        minuteTick_.reset();
    }
    // The service reads each picture once and does nothing for one cached or on its way.
    for (const IslandClipWidgetLine& clip : face.clips)
        if (clip.kind == ClipKind::image)
            clipboard_.loadThumbnail(clip.id);
    const int thumbnails = clipboard_.thumbnailsLoaded.get();
    if (face == shown_ && thumbnails == thumbnails_)
        return;
    shown_ = std::move(face);
    thumbnails_ = thumbnails;
    emit clipsChanged();
}

QString IslandClipboardWidgetModel::badge() const {
    return clipWidgetQt(shown_.badge);
}

QString IslandClipboardWidgetModel::message() const {
    return clipWidgetQt(shown_.message);
}

QVariantList IslandClipboardWidgetModel::clips() const {
    QVariantList list;
    for (const IslandClipWidgetLine& clip : shown_.clips) {
        QColor swatch = Qt::transparent;
        if (clip.swatch)
            swatch = QColor::fromRgbF(static_cast<float>(clip.swatch->red),
                                      static_cast<float>(clip.swatch->green),
                                      static_cast<float>(clip.swatch->blue),
                                      static_cast<float>(clip.swatch->alpha));
        list.append(QVariantMap{
            {"id", clipWidgetQt(clip.id.toString())},
            {"kind", clipWidgetQt(std::string(rawValue(clip.kind)))},
            {"symbol", clipWidgetQt(clip.symbol)},
            {"line", clipWidgetQt(clip.line)},
            {"age", clipWidgetQt(clip.age)},
            {"help", clipWidgetQt(clip.help)},
            {"accessibleLabel", clipWidgetQt(clip.accessibleLabel)},
            {"hasSwatch", clip.swatch.has_value()},
            {"swatchColor", swatch},
            {"thumbnail", clip.kind == ClipKind::image
                              ? clipWidgetPngSource(clipboard_.cachedThumbnail(clip.id))
                              : QString()},
        });
    }
    return list;
}

void IslandClipboardWidgetModel::use(const QString& id) {
    const auto clip = Uuid::parse(id.toStdString());
    if (!clip)
        return;
    if (IslandClipRequests* clips = actions_.record().clips())
        clips->use(*clip, settings_.clipboardClickPastes.get() ? ClipUse::paste : ClipUse::copy);
}

}  // namespace korvane

#include "moc_island_clipboard_widget_model.cpp"
