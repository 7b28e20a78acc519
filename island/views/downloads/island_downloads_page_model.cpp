#include "island/views/downloads/island_downloads_page_model.h"

#include <fmt/core.h>

#include <QFont>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/format/format_locale.h"
#include "core/format/list_text.h"
#include "core/format/number_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/downloads/island_download_requests.h"
#include "island/views/downloads/file_name_lines.h"
#include "island/views/downloads/island_download_cells.h"
#include "island/views/downloads/island_download_drag.h"
#include "island/views/downloads/island_download_pictures.h"
#include "island/views/island_actions_object.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "tools/downloads/download_folders.h"
#include "tools/downloads/downloads_service.h"
#include "ui/keyed_list_model.h"
#include "ui/pictures/picture.h"

namespace korvane {
namespace {

using FolderAccess = DownloadsService::FolderAccess;

struct PageFolder {
    std::string path;
    std::string name;
    std::optional<FolderAccess> access;
    int count = 0;
    bool allowed() const { return !access || *access == FolderAccess::allowed; }
};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string localeName() {
    return userFormatLocale();
}

std::vector<std::string> namesOf(const std::vector<PageFolder>& folders) {
    std::vector<std::string> names;
    for (const PageFolder& folder : folders)
        names.push_back(folder.name);
    return names;
}

QVariantList buttonsOf(const std::vector<IslandDownloadButtonKind>& kinds) {
    QVariantList buttons;
    for (IslandDownloadButtonKind kind : kinds) {
        buttons.push_back(QVariantMap{{"kind", static_cast<int>(kind)},
                                      {"title", q(islandDownloadButtonTitle(kind))},
                                      {"symbol", q(islandDownloadButtonSymbol(kind))},
                                      {"opensMenu", kind == IslandDownloadButtonKind::more}});
    }
    return buttons;
}

QVariantMap cellMap(const IslandDownloadCell& cell) {
    QStringList lines;
    for (const std::string& line : cell.statusLines)
        lines.push_back(q(line));
    return QVariantMap{
        {"id", q(cell.id)},
        {"name", q(cell.name)},
        {"symbol", q(cell.symbol)},
        {"finished", cell.finished},
        {"active", cell.active},
        {"held", cell.held},
        {"fraction", cell.fraction.value_or(-1)},
        {"statusLines", lines},
        {"shortStatus", lines.isEmpty() ? QString() : lines.back()},
        {"kindText", q(cell.kindText)},
        {"sizeText", q(cell.sizeText)},
        {"trailingText", q(cell.trailingText)},
        {"help", q(cell.help)},
        // The tooltip draws rich text: the file's name is escaped, so that it shows as written.
        {"helpMarkup",
         "<qt>" + q(cell.help).toHtmlEscaped().replace('\n', QStringLiteral("<br>")) + "</qt>"},
        {"accessibleValue", q(cell.accessibleValue)},
        {"rowButtons", buttonsOf(cell.rowButtons)},
        {"tileButtons", buttonsOf(cell.tileButtons)},
    };
}

}  // namespace

IslandDownloadsPageModel::IslandDownloadsPageModel(DownloadsService& downloads,
                                                   AppSettings& settings,
                                                   IslandActionsObject& actions, Scheduler& timers,
                                                   QObject* parent)
    : QObject(parent),
      downloads_(downloads),
      settings_(settings),
      actions_(actions),
      timers_(timers),
      folderChipModel_(new KeyedListModel(QStringLiteral("path"), this)),
      cellModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    pictures_ =
        std::make_unique<IslandDownloadPictures>(downloads_, timers_, [this] { refresh(); });
    const auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(downloads_.items.subscribe(follow));
    watches_.push_back(downloads_.folders.subscribe(follow));
    watches_.push_back(downloads_.access.subscribe(follow));
    watches_.push_back(downloads_.hasLooked.subscribe(follow));
    watches_.push_back(settings_.islandDownloadsEnabled.subscribe(follow));
    watches_.push_back(settings_.islandDownloadsViewStyle.subscribe(follow));
    refresh();
}

IslandDownloadsPageModel::~IslandDownloadsPageModel() {
    if (shown_)
        downloads_.pageShown(false);
}

bool IslandDownloadsPageModel::listStyle() const {
    return settings_.islandDownloadsViewStyle.get() == DownloadsViewStyle::list;
}

std::optional<std::string> IslandDownloadsPageModel::effectiveFilter() const {
    if (!filter_)
        return std::nullopt;
    const auto& folders = downloads_.folders.get();
    if (std::find(folders.begin(), folders.end(), *filter_) == folders.end())
        return std::nullopt;
    return filter_;
}

void IslandDownloadsPageModel::refresh() {
    const std::string locale = localeName();
    const std::vector<DownloadItem>& items = downloads_.items.get();
    std::vector<PageFolder> folders;
    for (const std::string& path : downloads_.folders.get()) {
        PageFolder folder{path, lastPathComponent(path), std::nullopt, 0};
        if (const auto found = downloads_.access.get().find(path);
            found != downloads_.access.get().end())
            folder.access = found->second;
        const std::string url = platform::fileUrl(path);
        folder.count = static_cast<int>(
            std::count_if(items.begin(), items.end(),
                          [&](const DownloadItem& item) { return item.folder == url; }));
        folders.push_back(std::move(folder));
    }
    const std::optional<std::string> filter = effectiveFilter();
    const auto chosen = std::find_if(folders.begin(), folders.end(), [&](const PageFolder& f) {
        return filter && f.path == *filter;
    });

    cardSymbol_ = cardTitle_ = cardMessage_ = cardButton_ = lookingText_ = {};
    const auto notAllowedCard = [&](const std::vector<PageFolder>& shown) {
        const bool allMissing = std::all_of(shown.begin(), shown.end(), [](const PageFolder& f) {
            return f.access == FolderAccess::missing;
        });
        const std::string names = conjunctionList(namesOf(shown), locale);
        cardSymbol_ = allMissing ? "questionmark.folder" : "lock.fill";
        cardTitle_ = q(fmt::format(
            fmt::runtime(allMissing ? localized("IslandDownloadsPage", "Can't find {}")
                                    : localized("IslandDownloadsPage", "Korvane can't see {}")),
            names));
        cardMessage_ =
            q(allMissing ? localized("IslandDownloadsPage",
                                     "It isn't there yet, or was moved, renamed or ejected: "
                                     "Korvane shows it once it's there. Choose the folders to "
                                     "watch in Settings \u25b8 Island \u25b8 Downloads.")
                         : localized("IslandDownloadsPage",
                                     "Korvane isn't allowed to read it. Choose the folders to "
                                     "watch in Settings \u25b8 Island \u25b8 Downloads."));
        cardButton_ = q(localized("IslandDownloadsPage", "Settings\u2026"));
    };

    if (!settings_.islandDownloadsEnabled.get()) {
        screen_ = IntroScreen;
        cardSymbol_ = "arrow.down.circle";
        cardTitle_ = q(localized("IslandDownloadsPage", "See your downloads as they arrive"));
        cardMessage_ = q(localized(
            "IslandDownloadsPage",
            "Files that arrive in your Downloads folder \u2014 and the ones still downloading, "
            "with how fast they come \u2014 wait here to be opened, or dragged into any app."));
        cardButton_ = q(localized("IslandDownloadsPage", "Show Downloads"));
    } else if (!downloads_.hasLooked.get()) {
        screen_ = LookingScreen;
        lookingText_ =
            q(fmt::format(fmt::runtime(localized("IslandDownloadsPage", "Looking in {}\u2026")),
                          conjunctionList(namesOf(folders), locale)));
    } else if (!folders.empty() && std::none_of(folders.begin(), folders.end(),
                                                [](const PageFolder& f) { return f.allowed(); })) {
        screen_ = NotAllowedScreen;
        notAllowedCard(folders);
    } else {
        screen_ = DownloadsScreen;
    }

    // The toolbar.
    folderChips_.clear();
    folderLabel_ = folderCount_ = {};
    if (folders.size() >= 2) {
        const std::string total = formatInteger(static_cast<std::int64_t>(items.size()), locale);
        folderChips_.push_back(
            QVariantMap{{"path", QString()},
                        {"name", q(localized("IslandDownloadsPage", "All Folders"))},
                        {"count", q(total)},
                        {"allowed", true},
                        {"selected", !filter},
                        {"accessibleValue", q(total)}});
        for (const PageFolder& folder : folders) {
            const std::string count = formatInteger(folder.count, locale);
            folderChips_.push_back(QVariantMap{
                {"path", q(folder.path)},
                {"name", q(folder.name)},
                {"count", q(count)},
                {"allowed", folder.allowed()},
                {"selected", filter && *filter == folder.path},
                {"accessibleValue",
                 q(folder.allowed() ? count : localized("IslandDownloadsPage", "Not Allowed"))}});
        }
    } else if (folders.size() == 1) {
        folderLabel_ = q(folders.front().name);
        folderCount_ = q(formatInteger(folders.front().count, locale));
    }

    // The main area.
    std::vector<const DownloadItem*> shown;
    for (const DownloadItem& item : items) {
        if (!filter || item.folder == platform::fileUrl(*filter))
            shown.push_back(&item);
    }
    cells_.clear();
    if (screen_ == DownloadsScreen) {
        if (chosen != folders.end() && !chosen->allowed()) {
            area_ = NotAllowedArea;
            notAllowedCard({*chosen});
        } else if (!shown.empty()) {
            area_ = ItemsArea;
            const bool showsFolder = folders.size() > 1 && !filter;
            const WallTime now = timers_.clock().now();
            pictures_->beginPass();
            for (const DownloadItem* item : shown) {
                std::optional<std::string> folderName;
                if (showsFolder)
                    folderName = lastPathComponent(platform::pathFromFileUrl(item->folder)
                                                       .value_or(std::filesystem::path())
                                                       .string());
                QVariantMap cell = cellMap(
                    islandDownloadCell(*item, now, locale, folderName, downloads_.fileTypes()));
                const QImage picture = pictures_->pictureFor(*item);
                cell.insert("hasPicture", !picture.isNull());
                cell.insert("picture", QVariant::fromValue(Picture(picture)));
                cell.insert("pictureAspect",
                            picture.isNull() || picture.height() == 0
                                ? 1.0
                                : static_cast<double>(picture.width()) / picture.height());
                cells_.push_back(cell);
            }
            pictures_->endPass();
        } else {
            area_ = EmptyArea;
            const std::vector<PageFolder> named =
                chosen != folders.end() ? std::vector<PageFolder>{*chosen} : folders;
            cardSymbol_ = "tray";
            cardTitle_ = q(localized("IslandDownloadsPage", "No Downloads Yet"));
            cardMessage_ = q(fmt::format(
                fmt::runtime(localized("IslandDownloadsPage",
                                       "Files that arrive in {} appear here \u2014 the ones still "
                                       "downloading too.")),
                disjunctionList(namesOf(named), locale)));
        }
    }

    // The menu follows its download's state; it draws nothing while the download is gone.
    menuRows_.clear();
    if (menuId_) {
        if (const DownloadItem* item = find(*menuId_)) {
            for (IslandDownloadMenuItem row : islandDownloadMenuItems(*item)) {
                menuRows_.push_back(
                    QVariantMap{{"kind", static_cast<int>(row)},
                                {"title", q(islandDownloadMenuTitle(row))},
                                {"symbol", q(islandDownloadMenuSymbol(row))},
                                {"destructive", islandDownloadMenuItemIsDestructive(row)}});
            }
        }
    }
    folderChipModel_->setRows(folderChips_);
    cellModel_->setRows(cells_);
    menuShare_.publish(menuId_.has_value());
    Q_EMIT changed();
}

const DownloadItem* IslandDownloadsPageModel::find(const std::string& id) const {
    for (const DownloadItem& item : downloads_.items.get()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

void IslandDownloadsPageModel::pressCardButton() {
    if (screen_ == IntroScreen) {
        settings_.islandDownloadsEnabled.set(true);
        return;
    }
    actions_.openSettingsForPage(QStringLiteral("downloads"));
}

void IslandDownloadsPageModel::setListStyle(bool list) {
    closeMenu();
    settings_.islandDownloadsViewStyle.set(list ? DownloadsViewStyle::list
                                                : DownloadsViewStyle::icons);
}

void IslandDownloadsPageModel::selectFolder(const QString& path) {
    closeMenu();
    filter_ = path.isEmpty() ? std::nullopt : std::optional(path.toStdString());
    refresh();
}

void IslandDownloadsPageModel::openFolder() {
    const auto& folders = downloads_.folders.get();
    if (folders.empty())
        return;
    const std::string folder = effectiveFilter().value_or(folders.front());
    if (IslandDownloadRequests* requests = actions_.record().downloads())
        requests->openFolder(platform::fileUrl(folder));
}

void IslandDownloadsPageModel::click(const QString& id) {
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    clickWith(id, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier));
}

IslandDragOffer IslandDownloadsPageModel::dragOffer(const QString& id, double x, double y) const {
    const DownloadItem* item = find(id.toStdString());
    return islandDownloadDragOffer(item, item ? pictures_->shownPicture(*item) : QImage(),
                                   QPointF(x, y));
}

void IslandDownloadsPageModel::dragBegan() {
    closeMenu();
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->began();
}

void IslandDownloadsPageModel::dragEnded(bool dropped) {
    if (IslandDragRequests* drag = actions_.record().drag())
        drag->ended(dropped);
}

void IslandDownloadsPageModel::dragRefused() {
    if (IslandDownloadRequests* requests = actions_.record().downloads())
        requests->dragUnavailable();
}

void IslandDownloadsPageModel::clickWith(const QString& id, bool shift, bool ctrl) {
    if (menuId_) {
        closeMenu();
        return;
    }
    const DownloadItem* item = find(id.toStdString());
    IslandDownloadRequests* requests = actions_.record().downloads();
    if (!item || !requests)
        return;
    if (!ctrl && item->isFinished())
        requests->open(*item, shift);
    else
        requests->reveal(*item);
}

void IslandDownloadsPageModel::pressButton(const QString& id, int kind) {
    const DownloadItem* item = find(id.toStdString());
    if (!item)
        return;
    switch (static_cast<IslandDownloadButtonKind>(kind)) {
        case IslandDownloadButtonKind::showInFinder:
            closeMenu();
            if (IslandDownloadRequests* requests = actions_.record().downloads())
                requests->reveal(*item);
            return;
        case IslandDownloadButtonKind::more:
            toggleMenu(id);
            return;
        // No application here publishes a download's progress, so nothing offers to pause,
        // resume or stop one.
        case IslandDownloadButtonKind::pause:
        case IslandDownloadButtonKind::resume:
        case IslandDownloadButtonKind::stop:
            return;
    }
}

void IslandDownloadsPageModel::reveal(const QString& id) {
    const DownloadItem* item = find(id.toStdString());
    if (IslandDownloadRequests* requests = actions_.record().downloads(); item && requests)
        requests->reveal(*item);
}

void IslandDownloadsPageModel::toggleMenu(const QString& id) {
    const std::string wanted = id.toStdString();
    if (menuId_ == wanted)
        menuId_.reset();
    else
        menuId_ = wanted;
    refresh();
}

void IslandDownloadsPageModel::closeMenu() {
    if (!menuId_)
        return;
    menuId_.reset();
    refresh();
}

void IslandDownloadsPageModel::shareMenuWith(Observable<bool>& open) {
    menuShare_.share(open, menuId_.has_value(), [this] { closeMenu(); });
}

void IslandDownloadsPageModel::choose(int item) {
    if (!menuId_)
        return;
    const DownloadItem* found = find(*menuId_);
    if (!found) {
        closeMenu();
        return;
    }
    const DownloadItem download = *found;
    closeMenu();
    perform(item, download);
}

void IslandDownloadsPageModel::perform(int item, const DownloadItem& download) {
    IslandDownloadRequests* requests = actions_.record().downloads();
    if (!requests)
        return;
    switch (static_cast<IslandDownloadMenuItem>(item)) {
        case IslandDownloadMenuItem::open:
            requests->open(download, false);
            return;
        case IslandDownloadMenuItem::showInFinder:
            requests->reveal(download);
            return;
        case IslandDownloadMenuItem::copy:
            requests->copy(download);
            return;
        case IslandDownloadMenuItem::copyLink:
            requests->copyLink(download);
            return;
        case IslandDownloadMenuItem::trash:
            requests->trash(download);
            return;
        case IslandDownloadMenuItem::pause:
        case IslandDownloadMenuItem::resume:
        case IslandDownloadMenuItem::stop:
            return;  // never offered: no live progress here
    }
}

QRectF IslandDownloadsPageModel::menuFrame(const QRectF& cell, double width, double height,
                                           double need) const {
    std::size_t count = static_cast<std::size_t>(menuRows_.size());
    bool divider = false;
    for (const QVariant& row : menuRows_)
        divider = divider || row.toMap().value("destructive").toBool();
    const Rect frame =
        islandDownloadMenuFrame(Rect{cell.x(), cell.y(), cell.width(), cell.height()},
                                Size{width, height}, count, divider, need);
    return {frame.x, frame.y, frame.width, frame.height};
}

QStringList IslandDownloadsPageModel::nameLines(const QString& name, double width) const {
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return fileNameLines(name, font, width);
}

void IslandDownloadsPageModel::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    downloads_.pageShown(shown);
    if (!shown) {
        minuteClock_.reset();
        menuId_.reset();
        refresh();
        return;
    }
    // The ages on the page move once a minute.
    minuteClock_ = timers_.every(std::chrono::minutes(1), [this] { refresh(); });
    refresh();
}

}  // namespace korvane

#include "moc_island_downloads_page_model.cpp"
