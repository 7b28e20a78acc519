#include "island/views/clipboard/island_clipboard_page_model.h"

#include <fmt/core.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/format/format_locale.h"
#include "core/http/curl_library.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/views/clipboard/island_clip_cards_model.h"
#include "island/views/clipboard/island_clip_menu_items.h"
#include "island/views/downloads/file_name_lines.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/clips/clip_color.h"
#include "tools/clipboard/clips/clip_kind.h"
#include "tools/clipboard/clips/clip_mime_types.h"
#include "tools/clipboard/clips/clip_summary.h"
#include "tools/clipboard/clips/clip_text.h"
#include "ui/pictures/picture.h"

namespace korvane {

namespace {

constexpr auto kClipPageClearFoldsAfter = std::chrono::seconds(4);
constexpr std::size_t kClipPageHelpSummaryLimit = 400;
constexpr std::size_t kClipPageLabelSummaryLimit = 200;
constexpr double kClipPageWheelPointsPerNotch = 24;
constexpr double kClipPageAnglePerNotch = 120;
constexpr double kClipPagePageKeeps = 154;
constexpr double kClipPagePageSnap = 77;
// The source application's mark in a card's foot, and the fanned icons of a files clip.
constexpr double kClipPageSourceIcon = 16;
constexpr double kClipPageCompactSourceIcon = 12;
constexpr double kClipPageFileIcon = 44;
constexpr double kClipPageCompactFileIcon = 28;
constexpr std::size_t kClipPageFannedFiles = 3;

QString clipPageQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString clipPageKindSymbol(ClipKind kind) {
    switch (kind) {
        case ClipKind::text:
            return QStringLiteral("text.alignleft");
        case ClipKind::link:
            return QStringLiteral("link");
        case ClipKind::image:
            return QStringLiteral("photo");
        case ClipKind::files:
            return QStringLiteral("doc");
        case ClipKind::color:
            break;
    }
    return QStringLiteral("paintpalette");
}

int clipPageFileCount(const Clip& clip) {
    return clip.files ? std::max<int>(1, static_cast<int>(clip.files->size())) : 1;
}

QString clipPageBase64Png(const std::string& png) {
    return QStringLiteral("data:image/png;base64,") +
           QString::fromLatin1(
               QByteArray(png.data(), static_cast<qsizetype>(png.size())).toBase64());
}

// What a dragged text, link or colour clip shows under the pointer: a small dark card with its
// summary, or its swatch.
QImage clipPageDragImage(const Clip& clip) {
    QImage image(292, 154, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(28, 28, 30));
    painter.drawRoundedRect(image.rect(), 24, 24);
    const auto color = clip.kind == ClipKind::color ? ClipColor::fromHex(clip.colorHex.value_or(""))
                                                    : std::nullopt;
    if (color) {
        painter.setBrush(QColor::fromRgbF(static_cast<float>(color->red),
                                          static_cast<float>(color->green),
                                          static_cast<float>(color->blue)));
        painter.drawRoundedRect(QRect(20, 20, 252, 114), 16, 16);
        return image;
    }
    QFont font = painter.font();
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 230));
    painter.drawText(QRect(20, 16, 252, 122), Qt::TextWordWrap,
                     clipPageQt(clipSummaryText(clip, 200).value_or("")));
    return image;
}

}  // namespace

IslandClipboardPageModel::IslandClipboardPageModel(ClipboardHistoryService& clipboard,
                                                   AppSettings& settings,
                                                   IslandActionsObject& actions, Scheduler& timers,
                                                   QObject* parent)
    : QObject(parent),
      clipboard_(clipboard),
      settings_(settings),
      actions_(actions),
      timers_(timers),
      cards_(new IslandClipCardsModel([this](const Clip& clip) { return cardOf(clip); }, this)) {
    for (const Clip& clip : clipboard_.history.get().clips)
        order_.push_back(clip.id);
    openUrlReaderForLinks();
    const auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(clipboard_.history.subscribe([this](const auto&) { followHistory(); }));
    watches_.push_back(clipboard_.access.subscribe(follow));
    watches_.push_back(clipboard_.isWatching.subscribe(follow));
    watches_.push_back(clipboard_.missingFiles.subscribe(follow));
    watches_.push_back(clipboard_.thumbnailsLoaded.subscribe(follow));
    watches_.push_back(clipboard_.iconsLoaded.subscribe(follow));
    watches_.push_back(clipboard_.readingText.subscribe(follow));
    watches_.push_back(settings_.clipboardHistoryEnabled.subscribe(follow));
    watches_.push_back(settings_.clipboardCompactCards.subscribe(follow));
    watches_.push_back(settings_.clipboardClickPastes.subscribe(follow));
    refresh();
}

IslandClipboardPageModel::~IslandClipboardPageModel() = default;

void IslandClipboardPageModel::refresh() {
    // The age texts move on at the start of every minute.
    const auto now = timers_.clock().now();
    const auto sinceMinute = now.time_since_epoch() % std::chrono::minutes(1);
    minuteTick_ =
        timers_.after(std::chrono::duration_cast<Duration>(std::chrono::minutes(1) - sinceMinute),
                      [this] { refresh(); });
    redraw();
}

void IslandClipboardPageModel::redraw() {
    cards_->show(shownClips());
    menuShare_.publish(menu_.has_value());
    Q_EMIT changed();
}

void IslandClipboardPageModel::followHistory() {
    std::vector<Uuid> order;
    for (const Clip& clip : clipboard_.history.get().clips)
        order.push_back(clip.id);
    // A menu never stays open over a card that moved.
    if (order != order_)
        menu_.reset();
    order_ = std::move(order);
    openUrlReaderForLinks();
    refresh();
}

void IslandClipboardPageModel::openUrlReaderForLinks() const {
    // A link's card shows its host, which libcurl reads: mapping the library as the first card is
    // read was a quarter of the work of the page's first open.
    const auto& clips = clipboard_.history.get().clips;
    if (std::any_of(clips.begin(), clips.end(),
                    [](const Clip& clip) { return clip.kind == ClipKind::link; }))
        curlOpenAhead();
}

QString IslandClipboardPageModel::face() const {
    if (!clipboard_.history.get().clips.empty())
        return QStringLiteral("working");
    if (!settings_.clipboardHistoryEnabled.get())
        return QStringLiteral("intro");
    if (clipboard_.access.get() != ClipboardAccess::allowed)
        return QStringLiteral("permission");
    return QStringLiteral("working");
}

// No desktop setting lets a program read the clipboard here: an X11 session lets every program
// read it, so what a session that does not is told is the session Korvane needs.
QString IslandClipboardPageModel::permissionMessage() const {
    return clipPageQt(localized("IslandClipboardPage",
                                "This session doesn't let programs read what you copy. Korvane "
                                "keeps a history in an X11 session: log in to one to keep it."));
}

QVariantList IslandClipboardPageModel::filters() const {
    QVariantList segments;
    for (ClipFilter filter : allClipFilters) {
        const auto symbol = clipFilterSymbolName(filter);
        segments.append(QVariantMap{
            {"id", QString::fromUtf8(rawValue(filter).data(),
                                     static_cast<qsizetype>(rawValue(filter).size()))},
            {"title", clipPageQt(clipFilterTitle(filter))},
            {"symbol",
             symbol ? QString::fromUtf8(symbol->data(), static_cast<qsizetype>(symbol->size()))
                    : QString()},
            {"selected", filter == filter_},
        });
    }
    return segments;
}

bool IslandClipboardPageModel::compact() const {
    return settings_.clipboardCompactCards.get();
}

bool IslandClipboardPageModel::clickPastes() const {
    return settings_.clipboardClickPastes.get();
}

QString IslandClipboardPageModel::status() const {
    if (!settings_.clipboardHistoryEnabled.get())
        return QStringLiteral("paused");
    if (clipboard_.access.get() != ClipboardAccess::allowed)
        return QStringLiteral("notAllowed");
    return QStringLiteral("recording");
}

bool IslandClipboardPageModel::clearEnabled() const {
    const auto& clips = clipboard_.history.get().clips;
    return std::any_of(clips.begin(), clips.end(), [](const Clip& clip) { return !clip.isPinned; });
}

std::vector<Clip> IslandClipboardPageModel::shownClips() const {
    return applyClipFilter(filter_, clipboard_.history.get().clips);
}

QAbstractListModel* IslandClipboardPageModel::cards() const {
    return cards_;
}

int IslandClipboardPageModel::clipCount() const {
    return cards_->count();
}

int IslandClipboardPageModel::clipIndex(const QString& clip) const {
    return cards_->indexOf(clip);
}

QVariantMap IslandClipboardPageModel::cardOf(const Clip& clip) const {
    const auto now = timers_.clock().now();
    const QString age = clipPageQt(clipRelativeAgeText(clip.lastCopiedAt, now, userFormatLocale()));
    const QString kindTitle = clipPageQt(clipKindTitle(clip.kind, clipPageFileCount(clip)));
    QVariantMap card{
        {"id", clipPageQt(clip.id.toString())},
        {"kind", QString::fromUtf8(rawValue(clip.kind).data(),
                                   static_cast<qsizetype>(rawValue(clip.kind).size()))},
        {"kindSymbol", clipPageKindSymbol(clip.kind)},
        {"kindTitle", kindTitle},
        {"pinned", clip.isPinned},
        {"age", age},
        {"menuOpen", menu_ == clip.id},
        {"preview", clipPageQt(clip.preview.value_or(""))},
    };
    if (clip.kind == ClipKind::link) {
        const auto [host, rest] = linkDisplayParts(clip.link.value_or(""));
        card.insert("host", clipPageQt(host));
        card.insert("rest", clipPageQt(rest.value_or("")));
    }
    if (clip.kind == ClipKind::image) {
        // Asked for as its card is read: the service keeps the thumbnails of the cards in sight,
        // where asking for every picture of the history pushed out those it had just read, and
        // each that came back asked for them again.
        const std::string* png = clipboard_.cachedThumbnail(clip.id);
        if (!png)
            clipboard_.loadThumbnail(clip.id);
        card.insert("thumbnail", png ? clipPageBase64Png(*png) : QString());
        // The same thumbnail for the compact card, which rounds its corners to the card's.
        card.insert("picture",
                    QVariant::fromValue(Picture(
                        png ? QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                                               static_cast<int>(png->size()))
                            : QImage())));
        card.insert("readingText", clipboard_.readingText.get().contains(clip.id));
    }
    if (clip.kind == ClipKind::files) {
        const auto& paths = clip.files.value_or(std::vector<std::string>{});
        const auto& missingFiles = clipboard_.missingFiles.get();
        const bool missing =
            !paths.empty() && std::all_of(paths.begin(), paths.end(), [&](const auto& path) {
                return missingFiles.contains(path);
            });
        card.insert("fileName",
                    paths.empty()
                        ? QString()
                        : clipPageQt(std::filesystem::path(paths.front()).filename().string()));
        card.insert("filesMissing", missing);
        // The first three files' icons, fanned; an empty text stands for one still on its way.
        QStringList icons;
        for (std::size_t i = 0; i < std::min<std::size_t>(paths.size(), kClipPageFannedFiles);
             ++i) {
            const std::string* icon = clipboard_.fileIcon(
                paths[i], compact() ? kClipPageCompactFileIcon : kClipPageFileIcon);
            icons.append(icon ? clipPageBase64Png(*icon) : QString());
        }
        card.insert("fileIcons", icons);
        card.insert("filesNote", missing ? clipPageQt(localized("IslandClipCard", "Not found"))
                                 : paths.size() < 2 ? QString()
                                                    : QStringLiteral("+%1").arg(paths.size() - 1));
    }
    if (clip.kind == ClipKind::color) {
        const auto color = ClipColor::fromHex(clip.colorHex.value_or(""));
        card.insert("colorHex", clipPageQt(clip.colorHex.value_or("")));
        card.insert("colorRgb", color ? clipPageQt(color->rgbText()) : QString());
        card.insert("swatch", color ? QColor::fromRgbF(static_cast<float>(color->red),
                                                       static_cast<float>(color->green),
                                                       static_cast<float>(color->blue),
                                                       static_cast<float>(color->alpha))
                                    : QColor(Qt::transparent));
    }
    const QString hint =
        clickPastes()
            ? clipPageQt(localized("IslandClipCard", "Click to paste, or drag into any app"))
            : clipPageQt(localized("IslandClipCard", "Click to copy, or drag into any app"));
    const auto helpSummary = clipSummaryText(clip, kClipPageHelpSummaryLimit);
    card.insert("help",
                helpSummary ? clipPageQt(*helpSummary) + QStringLiteral("\n\n") + hint : hint);
    QStringList label{kindTitle};
    if (const auto summary = clipSummaryText(clip, kClipPageLabelSummaryLimit))
        label.append(clipPageQt(*summary));
    if (clip.source && clip.source->name)
        label.append(clipPageQt(
            fmt::format(fmt::runtime(localized("IslandClipCard", "From {}")), *clip.source->name)));
    label.append(age);
    card.insert("accessibleName", label.join(QStringLiteral(", ")));
    card.insert("sourceName",
                clip.source && clip.source->name ? clipPageQt(*clip.source->name) : QString());
    const std::string* sourceIcon = clipboard_.appIcon(
        clip.source, compact() ? kClipPageCompactSourceIcon : kClipPageSourceIcon);
    card.insert("sourceIcon", sourceIcon ? clipPageBase64Png(*sourceIcon) : QString());
    return card;
}

QString IslandClipboardPageModel::emptySymbol() const {
    const auto symbol = clipFilterSymbolName(filter_);
    return symbol ? QString::fromUtf8(symbol->data(), static_cast<qsizetype>(symbol->size()))
                  : QStringLiteral("list.clipboard");
}

QString IslandClipboardPageModel::emptyTitle() const {
    switch (filter_) {
        case ClipFilter::all:
            return clipPageQt(localized("IslandClipboardEmpty", "Nothing copied yet"));
        case ClipFilter::pinned:
            return clipPageQt(localized("IslandClipboardEmpty", "No pinned clips"));
        default:
            return clipPageQt(localized("IslandClipboardEmpty", "Nothing here yet"));
    }
}

QString IslandClipboardPageModel::emptyMessage() const {
    if (filter_ == ClipFilter::pinned)
        return clipPageQt(
            localized("IslandClipboardEmpty", "Pin a clip to keep it here until you remove it."));
    if (clipboard_.isWatching.get())
        return clipPageQt(
            localized("IslandClipboardEmpty", "Copy something, and it shows up here."));
    return clipPageQt(localized("IslandClipboardEmpty", "Clipboard history is paused."));
}

QString IslandClipboardPageModel::menuClip() const {
    // A menu over a clip that is gone draws nothing.
    if (!menu_ || !clipboard_.history.get().clip(*menu_))
        return {};
    return clipPageQt(menu_->toString());
}

QVariantList IslandClipboardPageModel::menuRows() const {
    QVariantList rows;
    const Clip* clip = menu_ ? clipboard_.history.get().clip(*menu_) : nullptr;
    if (!clip)
        return rows;
    const bool exists = clipHasExistingFile(*clip, clipboard_.missingFiles.get());
    for (const IslandClipMenuRow& row : islandClipMenuRows(*clip, clickPastes(), exists)) {
        rows.append(QVariantMap{
            {"id", clipPageQt(islandClipMenuItemId(row.item))},
            {"title", clipPageQt(islandClipMenuItemTitle(row.item))},
            {"symbol", clipPageQt(islandClipMenuItemSymbol(row.item))},
            {"enabled", row.enabled},
            {"destructive", row.item == IslandClipMenuItem::remove},
        });
    }
    return rows;
}

void IslandClipboardPageModel::appeared() {
    clipboard_.refreshAccess();
    clipboard_.prune();
    clipboard_.refreshMissingFiles();
}

void IslandClipboardPageModel::turnOn() {
    settings_.clipboardHistoryEnabled.set(true);
}

void IslandClipboardPageModel::pause() {
    settings_.clipboardHistoryEnabled.set(false);
}

void IslandClipboardPageModel::openPrivacySettings() {
    actions_.openSettingsForPage(QStringLiteral("clipboard"));
}

void IslandClipboardPageModel::selectFilter(const QString& id) {
    const auto filter = caseForRawValue(kClipFilterRawValues, id.toStdString());
    if (!filter || *filter == filter_)
        return;
    filter_ = *filter;
    refresh();
    Q_EMIT stripReset();
}

void IslandClipboardPageModel::setCompact(bool compact) {
    if (compact == settings_.clipboardCompactCards.get())
        return;
    menu_.reset();
    settings_.clipboardCompactCards.set(compact);
    Q_EMIT stripReset();
}

void IslandClipboardPageModel::askClear() {
    if (!clearEnabled())
        return;
    confirmingClear_ = true;
    clearFold_ = timers_.after(kClipPageClearFoldsAfter, [this] {
        confirmingClear_ = false;
        redraw();
    });
    redraw();
}

void IslandClipboardPageModel::confirmClear() {
    clearFold_ = {};
    confirmingClear_ = false;
    std::set<Uuid> removed;
    clipboard_.history.update([&](ClipHistory& history) { removed = history.removeUnpinned(); });
    clipboard_.discard(removed);
    redraw();
}

const Clip* IslandClipboardPageModel::clipOf(const QString& id) const {
    const auto uuid = Uuid::parse(id.toStdString());
    return uuid ? clipboard_.history.get().clip(*uuid) : nullptr;
}

void IslandClipboardPageModel::use(const Clip& clip) {
    if (IslandClipRequests* clips = actions_.record().clips())
        clips->use(clip.id, clickPastes() ? ClipUse::paste : ClipUse::copy);
}

void IslandClipboardPageModel::click(const QString& id) {
    const bool menuWasOpen = menu_.has_value();
    closeMenu();
    if (menuWasOpen)
        return;
    if (const Clip* clip = clipOf(id))
        use(*clip);
}

void IslandClipboardPageModel::activate(const QString& id) {
    closeMenu();
    if (const Clip* clip = clipOf(id))
        use(*clip);
}

void IslandClipboardPageModel::togglePin(const QString& id) {
    if (const Clip* clip = clipOf(id))
        clipboard_.setPinned(!clip->isPinned, Uuid(clip->id));
}

void IslandClipboardPageModel::toggleMenu(const QString& id) {
    const Clip* clip = clipOf(id);
    if (!clip)
        return;
    if (menu_ == clip->id)
        menu_.reset();
    else
        menu_ = clip->id;
    redraw();
}

void IslandClipboardPageModel::shareMenuWith(Observable<bool>& open) {
    menuShare_.share(open, menu_.has_value(), [this] { closeMenu(); });
}

void IslandClipboardPageModel::closeMenu() {
    if (!menu_)
        return;
    menu_.reset();
    redraw();
}

void IslandClipboardPageModel::choose(const QString& row) {
    const Clip* clip = menu_ ? clipboard_.history.get().clip(*menu_) : nullptr;
    if (!clip)
        return;
    const Uuid id = clip->id;
    const std::string chosen = row.toStdString();
    const bool exists = clipHasExistingFile(*clip, clipboard_.missingFiles.get());
    const auto rows = islandClipMenuRows(*clip, clickPastes(), exists);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const IslandClipMenuRow& r) {
        return islandClipMenuItemId(r.item) == chosen;
    });
    if (found == rows.end() || !found->enabled)
        return;
    closeMenu();
    IslandClipRequests* clips = actions_.record().clips();
    switch (found->item) {
        case IslandClipMenuItem::remove:
            clipboard_.remove(id);
            return;
        case IslandClipMenuItem::paste:
        case IslandClipMenuItem::copy:
        case IslandClipMenuItem::pastePlainText:
            if (clips)
                clips->use(id, found->item == IslandClipMenuItem::paste  ? ClipUse::paste
                               : found->item == IslandClipMenuItem::copy ? ClipUse::copy
                                                                         : ClipUse::pastePlainText);
            return;
        case IslandClipMenuItem::openLink:
        case IslandClipMenuItem::showInFinder:
            if (clips)
                clips->open(id);
            return;
        case IslandClipMenuItem::copyText:
            if (clips)
                clips->copyText(id);
            return;
    }
}

void IslandClipboardPageModel::pressCard(const QString& id, bool down) {
    const Clip* clip = clipOf(id);
    if (!clip)
        return;
    const Uuid uuid = clip->id;
    if (down)
        clipboard_.prepareDrag(uuid);
    else
        clipboard_.endDrag(uuid);
}

IslandDragOffer IslandClipboardPageModel::dragOffer(const QString& id, double x, double y,
                                                    double width, double height) const {
    const Clip* clip = clipOf(id);
    if (!clip)
        return IslandDragOffer::unavailable();
    const auto state = clipboard_.dragState(clip->id);
    if (!state || state->kind == ClipDragState::Kind::preparing)
        return IslandDragOffer::pending();
    if (state->kind == ClipDragState::Kind::unavailable || state->items.empty())
        return IslandDragOffer::unavailable();
    const QPointF at(x, y);
    QList<IslandDraggingItem> items;
    const auto fileOf = [](const ClipPayload::Item& item) -> QUrl {
        for (const auto& representation : item)
            if (representation.type == clip_types::kFileUrl)
                return QUrl(QString::fromStdString(representation.data));
        return {};
    };
    switch (clip->kind) {
        case ClipKind::files:
            // Every file's icon on the pointer: the drag's picture piles them, each 6 points
            // right of and below the one before (islandDragPicture).
            for (const auto& item : state->items) {
                const QUrl file = fileOf(item);
                if (file.isEmpty())
                    continue;
                items.append(IslandDragOffer::draggingItem(
                    file, {}, IslandDragOffer::iconForFile(file), {48, 48}, at));
            }
            break;
        case ClipKind::image: {
            const QUrl file = fileOf(state->items.front());
            const std::string* thumbnail = clipboard_.cachedThumbnail(clip->id);
            QImage image = thumbnail
                               ? QImage::fromData(reinterpret_cast<const uchar*>(thumbnail->data()),
                                                  static_cast<int>(thumbnail->size()))
                               : QImage();
            if (image.isNull())
                image = IslandDragOffer::iconForFile(file);
            QImage picture;
            if (file.isEmpty())
                picture = image;
            items.append(IslandDragOffer::draggingItem(file, picture, image, {160, 120}, at));
            break;
        }
        case ClipKind::text:
        case ClipKind::link:
        case ClipKind::color: {
            IslandDraggingItem item{
                {}, {}, clipPageDragImage(*clip), QRectF(0, 0, width, height), {}};
            for (const auto& target : selectionFromClipItems(state->items))
                // X11's own target names (UTF8_STRING) are no MIME types a drop takes.
                if (target.type.find('/') != std::string::npos)
                    item.data.append({QString::fromStdString(target.type),
                                      QByteArray(target.data.data(),
                                                 static_cast<qsizetype>(target.data.size()))});
            if (!item.data.isEmpty())
                items.append(item);
            break;
        }
    }
    if (items.isEmpty())
        return IslandDragOffer::unavailable();
    return IslandDragOffer::items(items);
}

void IslandClipboardPageModel::dragBegan() {
    closeMenu();
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->began();
}

void IslandClipboardPageModel::dragEnded(bool dropped) {
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->ended(dropped);
}

void IslandClipboardPageModel::dragRefused() {
    if (IslandClipRequests* clips = actions_.record().clips())
        clips->dragUnavailable();
}

QPointF IslandClipboardPageModel::menuPlace(double cardX, double cardY, double containerWidth,
                                            double containerHeight) const {
    const auto place =
        islandClipMenuPlace(cardX, cardY, kRegularCardWidth, containerWidth, containerHeight,
                            static_cast<std::size_t>(menuRows().size()));
    return {place.x, place.y};
}

double IslandClipboardPageModel::menuHeight() const {
    return islandClipMenuHeight(static_cast<std::size_t>(menuRows().size()));
}

double IslandClipboardPageModel::wheelOffset(double offset, double overflow, double pixelDelta,
                                             double angleDelta, bool inverted) const {
    double delta = pixelDelta != 0
                       ? -pixelDelta
                       : -angleDelta / kClipPageAnglePerNotch * kClipPageWheelPointsPerNotch;
    if (inverted)
        delta = -delta;
    return std::clamp(offset + delta, 0.0, std::max(overflow, 0.0));
}

double IslandClipboardPageModel::pageOffset(double offset, double overflow, double width,
                                            bool older) const {
    const double step = std::max(width - kClipPagePageKeeps, kClipPagePageKeeps);
    const double target = older ? offset + step : offset - step;
    if (target < kClipPagePageSnap)
        return 0;
    if (target > overflow - kClipPagePageSnap)
        return std::max(overflow, 0.0);
    return target;
}

QStringList IslandClipboardPageModel::fileNameLines(const QString& name, double width,
                                                    const QFont& font) const {
    return korvane::fileNameLines(name, font, width);
}

}  // namespace korvane

#include "moc_island_clipboard_page_model.cpp"
