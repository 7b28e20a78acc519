#include "island/views/home/widgets/tools/island_downloads_widget_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QVariantMap>
#include <chrono>

#include "core/format/format_locale.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/downloads/island_download_requests.h"
#include "island/actions/drag/island_drag_requests.h"
#include "island/views/downloads/file_name_lines.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/downloads/island_download_drag.h"
#include "island/views/downloads/island_download_pictures.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/downloads/downloads_service.h"
#include "ui/pictures/picture.h"
#include "ui/text/view_sized_font.h"

namespace korvane {
namespace {

QString downloadsWidgetQt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

IslandDownloadsWidgetModel::IslandDownloadsWidgetModel(DownloadsService& downloads,
                                                       AppSettings& settings,
                                                       IslandActionsObject& actions,
                                                       Scheduler& timers, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::downloads, parent),
      downloads_(downloads),
      settings_(settings),
      actions_(actions),
      timers_(timers),
      pictures_(std::make_unique<IslandDownloadPictures>(downloads, timers, [this] { redraw(); })),
      activity_(std::make_unique<IslandDownloadActivityModel>(downloads)) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(downloads_.items.subscribe(follow, false));
    watches_.push_back(downloads_.activity.subscribe(follow, false));
    watches_.push_back(settings_.islandDownloadsEnabled.subscribe(follow, false));
    watches_.push_back(settings_.islandDownloadsViewStyle.subscribe(follow, false));
    redraw();
}

IslandDownloadsWidgetModel::~IslandDownloadsWidgetModel() = default;

void IslandDownloadsWidgetModel::setMedium(bool medium) {
    if (medium == medium_)
        return;
    medium_ = medium;
    redraw();
}

void IslandDownloadsWidgetModel::redraw() {
    const WallTime now = timers_.clock().now();
    const std::string locale = userFormatLocale();
    const std::vector<DownloadItem>& items = downloads_.items.get();
    IslandDownloadsWidgetFace face = islandDownloadsWidgetFace(
        IslandDownloadsWidgetState{settings_.islandDownloadsEnabled.get(), items,
                                   downloads_.activity.get(), downloads_.fileTypes()},
        medium_, now, locale);
    // The ages move on at the start of every minute.
    if (face.files.empty()) {
        minuteTick_.reset();
    } else {
        const auto sinceMinute = now.time_since_epoch() % std::chrono::minutes(1);
        minuteTick_ = timers_.after(
            std::chrono::duration_cast<Duration>(std::chrono::minutes(1) - sinceMinute),
            [this] { redraw(); });
    }
    IslandWidgetFace small;
    small.caption = face.caption;
    show(std::move(small));

    QVariantList files;
    pictures_->beginPass();
    for (const IslandDownloadsWidgetFile& file : face.files) {
        const DownloadItem* item = find(downloadsWidgetQt(file.id));
        const QImage picture = item ? pictures_->pictureFor(*item) : QImage();
        QStringList timeLeft;
        for (const std::string& line : file.timeLeft)
            timeLeft.push_back(downloadsWidgetQt(line));
        files.push_back(QVariantMap{
            {"id", downloadsWidgetQt(file.id)},
            {"name", downloadsWidgetQt(file.name)},
            {"symbol", downloadsWidgetQt(file.symbol)},
            {"finished", file.finished},
            {"held", file.held},
            {"timeLeft", timeLeft},
            {"detail", downloadsWidgetQt(file.detail)},
            {"detailInAccent", file.detailInAccent},
            {"hasBar", file.hasBar},
            {"barFraction", file.barFraction.value_or(-1.0)},
            {"barMoving", file.barMoving},
            {"help", downloadsWidgetQt(file.help)},
            {"accessibleValue", downloadsWidgetQt(file.accessibilityValue)},
            {"hasPicture", !picture.isNull()},
            {"picture", QVariant::fromValue(Picture(picture))},
            {"pictureAspect", picture.isNull() || picture.height() == 0
                                  ? 1.0
                                  : static_cast<double>(picture.width()) / picture.height()},
        });
    }
    pictures_->endPass();
    const bool changed = face != shown_ || files != files_;
    shown_ = std::move(face);
    files_ = std::move(files);
    if (changed)
        emit filesChanged();
}

bool IslandDownloadsWidgetModel::showsRows() const {
    return settings_.islandDownloadsViewStyle.get() == DownloadsViewStyle::list;
}

QString IslandDownloadsWidgetModel::age() const {
    return downloadsWidgetQt(shown_.age);
}

QString IslandDownloadsWidgetModel::percent() const {
    return downloadsWidgetQt(shown_.percent);
}

const DownloadItem* IslandDownloadsWidgetModel::find(const QString& id) const {
    const std::string wanted = id.toStdString();
    for (const DownloadItem& item : downloads_.items.get())
        if (item.id == wanted)
            return &item;
    return nullptr;
}

void IslandDownloadsWidgetModel::click(const QString& id) {
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    clickWith(id, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier));
}

void IslandDownloadsWidgetModel::clickWith(const QString& id, bool shift, bool ctrl) {
    const DownloadItem* item = find(id);
    IslandDownloadRequests* requests = actions_.record().downloads();
    if (!item || !requests)
        return;
    if (!ctrl && item->isFinished())
        requests->open(*item, shift);
    else
        requests->reveal(*item);
}

void IslandDownloadsWidgetModel::reveal(const QString& id) {
    const DownloadItem* item = find(id);
    if (IslandDownloadRequests* requests = actions_.record().downloads(); item && requests)
        requests->reveal(*item);
}

IslandDragOffer IslandDownloadsWidgetModel::dragOffer(const QString& id, double x, double y) const {
    const DownloadItem* item = find(id);
    return islandDownloadDragOffer(item, item ? pictures_->shownPicture(*item) : QImage(),
                                   QPointF(x, y));
}

void IslandDownloadsWidgetModel::dragBegan() {
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->began();
}

void IslandDownloadsWidgetModel::dragEnded(bool dropped) {
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->ended(dropped);
}

void IslandDownloadsWidgetModel::dragRefused() {
    if (IslandDownloadRequests* requests = actions_.record().downloads())
        requests->dragUnavailable();
}

QStringList IslandDownloadsWidgetModel::nameLines(const QString& name, double width,
                                                  bool small) const {
    // As the widget draws them: a tile's names at 10.5 medium, the large tile's at 11.5 semibold.
    QFont font = ui::viewSizedFont(QGuiApplication::font(), small ? 10.5 : 11.5);
    font.setWeight(small ? QFont::Medium : QFont::DemiBold);
    return fileNameLines(name, font, width);
}

}  // namespace korvane

#include "moc_island_downloads_widget_model.cpp"
