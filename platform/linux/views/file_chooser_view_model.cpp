#include "platform/linux/views/file_chooser_view_model.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QVariantMap>

#include "core/localized.h"

namespace korvane::platform {
namespace {

QString startFolderOf(const FileChooserRequest& request) {
    if (request.startFolder) {
        const QFileInfo start(QString::fromStdString(request.startFolder->string()));
        if (start.isDir())
            return QDir::cleanPath(start.absoluteFilePath());
    }
    return QDir::homePath();
}

// A save request as the listing reads it: files of the saved type, one at a time.
FileChooserRequest asListed(FileChooserRequest request) {
    if (request.saving) {
        request.chooseFiles = true;
        request.chooseFolders = false;
        request.multipleSelection = false;
        request.fileTypes = {savedFileType(request.saveExtension).toStdString()};
    }
    return request;
}

// The name as the location field shows it: bare alone, quoted among several.
QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace

FileChooserViewModel::FileChooserViewModel(FileChooserRequest request, Answer answer,
                                           FileChooserSurroundings surroundings, QObject* parent)
    : QAbstractListModel(parent),
      request_(asListed(std::move(request))),
      answer_(std::move(answer)),
      folder_(startFolderOf(request_)),
      surroundings_(std::move(surroundings)) {
    entries_ = listFolder(folder_, request_);
    if (request_.saving)
        location_ = fileName_ = QString::fromStdString(request_.suggestedName);
}

int FileChooserViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FileChooserViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const FileChooserEntry& entry = entries_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return entry.name;
        case KindRole:
            return entry.kind;
        case IsFolderRole:
            return entry.isFolder;
        case SelectedRole:
            return selected_.contains(entry.path);
        case IconRole:
            return iconOf(entry);
        default:
            return {};
    }
}

QHash<int, QByteArray> FileChooserViewModel::roleNames() const {
    return {{NameRole, "name"},
            {KindRole, "kind"},
            {IsFolderRole, "isFolder"},
            {SelectedRole, "selected"},
            {IconRole, "icon"}};
}

QString FileChooserViewModel::iconOf(const FileChooserEntry& entry) const {
    if (!surroundings_.icon)
        return {};
    // A user folder has the desktop's own icon; another folder the plain one; a file its type's,
    // else its kind's, else a plain document's.
    QStringList names;
    if (entry.isFolder) {
        for (const FileChooserPlace& place : surroundings_.places)
            if (place.path == entry.path)
                names << place.iconName;
        names << QStringLiteral("folder");
    } else {
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(entry.path, QMimeDatabase::MatchExtension);
        names << type.iconName() << type.genericIconName();
    }
    names << QStringLiteral("text-x-generic");
    for (const QString& name : names) {
        auto drawn = icons_.find(name);
        if (drawn == icons_.end())
            drawn = icons_.insert(name, surroundings_.icon(name));
        if (!drawn->isEmpty())
            return *drawn;
    }
    return {};
}

QVariantList FileChooserViewModel::places() const {
    QVariantList shown;
    for (const FileChooserPlace& place : surroundings_.places) {
        FileChooserEntry asEntry{QString(), place.path, true, QString()};
        shown.append(QVariantMap{{QStringLiteral("name"), placeName(place, surroundings_.home)},
                                 {QStringLiteral("path"), place.path},
                                 {QStringLiteral("icon"), iconOf(asEntry)},
                                 {QStringLiteral("current"), place.path == folder_}});
    }
    return shown;
}

bool FileChooserViewModel::canGoUp() const {
    return !QDir(folder_).isRoot();
}

void FileChooserViewModel::setLocation(const QString& location) {
    if (location == location_)
        return;
    location_ = location;
    // Saving, the last name that is not a folder's is the file's, kept while folders are walked.
    if (request_.saving && !location.trimmed().isEmpty() &&
        !QFileInfo(QDir(folder_).absoluteFilePath(location.trimmed())).isDir())
        fileName_ = QFileInfo(location.trimmed()).fileName();
    Q_EMIT locationChanged();
    keepExisting();
}

bool FileChooserViewModel::canConfirm() const {
    return judge().kind != Verdict::refuse;
}

QString FileChooserViewModel::confirmTitle() const {
    if (!request_.prompt.empty())
        return QString::fromStdString(request_.prompt);
    return QString::fromStdString(request_.saving ? localized("FileChooser", "Save")
                                                  : localized("FileChooser", "Open"));
}

QString FileChooserViewModel::typeName() const {
    if (!request_.saving)
        return {};
    return QMimeDatabase().mimeTypeForName(savedFileType(request_.saveExtension)).comment();
}

QString FileChooserViewModel::replaceQuestion() const {
    if (replacing_.isEmpty())
        return {};
    return QString::fromStdString(
               localized("FileChooser", "“%1” already exists. Do you want to replace it?"))
        .arg(QFileInfo(replacing_).fileName());
}

QString FileChooserViewModel::title() const {
    return request_.message.empty() ? confirmTitle() : message();
}

void FileChooserViewModel::select(int row, bool toggle) {
    if (row < 0 || row >= entries_.size())
        return;
    const QString& path = entries_[row].path;
    if (toggle && request_.multipleSelection) {
        if (!selected_.removeOne(path))
            selected_.append(path);
    } else {
        selected_ = {path};
    }
    showSelection();
}

void FileChooserViewModel::activate(int row) {
    if (row < 0 || row >= entries_.size())
        return;
    if (entries_[row].isFolder) {
        openFolder(entries_[row].path);
        return;
    }
    select(row, false);
    confirm();
}

void FileChooserViewModel::openFolder(const QString& path) {
    const QFileInfo target(path);
    if (!target.isDir())
        return;
    folder_ = QDir::cleanPath(target.absoluteFilePath());
    selected_.clear();
    relist();
    Q_EMIT folderChanged();
    setLocation(request_.saving ? fileName_ : QString());
}

void FileChooserViewModel::goUp() {
    QDir parent(folder_);
    if (parent.cdUp())
        openFolder(parent.absolutePath());
}

bool FileChooserViewModel::createFolder(const QString& name) {
    const QString clean = name.trimmed();
    if (!request_.canCreateFolders || clean.isEmpty() || clean.contains(QLatin1Char('/')) ||
        clean == QLatin1String(".") || clean == QLatin1String("..") ||
        QFileInfo::exists(QDir(folder_).filePath(clean)) || !QDir(folder_).mkdir(clean))
        return false;
    relist();
    selected_ = {QDir::cleanPath(QDir(folder_).filePath(clean))};
    showSelection();
    return true;
}

bool FileChooserViewModel::confirm() {
    const Verdict verdict = judge();
    if (verdict.kind == Verdict::open) {
        openFolder(verdict.paths.front());
        return true;
    }
    if (verdict.kind == Verdict::refuse)
        return false;
    if (request_.saving && QFileInfo::exists(verdict.paths.front())) {
        replacing_ = verdict.paths.front();
        Q_EMIT replacingChanged();
        return true;
    }
    std::vector<std::filesystem::path> chosen;
    for (const QString& path : verdict.paths)
        chosen.emplace_back(path.toStdString());
    answer(std::move(chosen));
    return true;
}

void FileChooserViewModel::cancel() {
    answer({});
}

void FileChooserViewModel::replace() {
    if (replacing_.isEmpty())
        return;
    answer({std::filesystem::path(replacing_.toStdString())});
}

void FileChooserViewModel::keepExisting() {
    if (replacing_.isEmpty())
        return;
    replacing_.clear();
    Q_EMIT replacingChanged();
}

void FileChooserViewModel::answer(std::vector<std::filesystem::path> chosen) {
    // The answer may end this view model's window: nothing of it is touched after.
    if (Answer once = std::exchange(answer_, nullptr))
        once(std::move(chosen));
}

QStringList FileChooserViewModel::typedPaths() const {
    QStringList names;
    const QString typed = location_.trimmed();
    if (typed.startsWith(QLatin1Char('"'))) {
        static const QRegularExpression quotedName(QStringLiteral("\"([^\"]+)\""));
        for (auto match = quotedName.globalMatch(typed); match.hasNext();)
            names << match.next().captured(1);
    } else if (!typed.isEmpty()) {
        names << typed;
    }
    QStringList paths;
    for (QString name : names) {
        if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
            name.replace(0, 1, QDir::homePath());
        paths << QDir::cleanPath(QDir(folder_).absoluteFilePath(name));
    }
    return paths;
}

FileChooserViewModel::Verdict FileChooserViewModel::judgeSaving() const {
    QString name = location_.trimmed();
    if (name.isEmpty())
        return {};
    if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
        name.replace(0, 1, QDir::homePath());
    const QString path = QDir::cleanPath(QDir(folder_).absoluteFilePath(name));
    const QFileInfo target(path);
    if (target.isDir())
        return {Verdict::open, {path}};
    // A name ending in "/" names a folder, and the new file's folder must be there.
    if (name.endsWith(QLatin1Char('/')) || !QFileInfo(target.absolutePath()).isDir())
        return {};
    return {Verdict::choose, {path}};
}

FileChooserViewModel::Verdict FileChooserViewModel::judge() const {
    if (request_.saving)
        return judgeSaving();
    const QStringList paths = typedPaths();
    // A folder-only chooser with nothing named takes the folder it shows.
    if (paths.isEmpty() && request_.chooseFolders && !request_.chooseFiles)
        return {Verdict::choose, {folder_}};
    if (paths.isEmpty())
        return {};
    if (paths.size() == 1 && QFileInfo(paths.front()).isDir() && !request_.chooseFolders)
        return {Verdict::open, paths};
    if (paths.size() > 1 && !request_.multipleSelection)
        return {};
    for (const QString& path : paths) {
        const QFileInfo entry(path);
        const bool taken = entry.isDir() ? request_.chooseFolders
                                         : entry.exists() && request_.chooseFiles &&
                                               admitsFileType(path, request_);
        if (!taken)
            return {};
    }
    return {Verdict::choose, paths};
}

void FileChooserViewModel::relist() {
    beginResetModel();
    entries_ = listFolder(folder_, request_);
    endResetModel();
}

void FileChooserViewModel::showSelection() {
    if (!entries_.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(entries_.size()) - 1), {SelectedRole});
    QStringList names;
    for (const QString& path : selected_) {
        const QString name = QFileInfo(path).fileName();
        names << (selected_.size() == 1 ? name : quoted(name));
    }
    setLocation(names.join(QLatin1Char(' ')));
}

}  // namespace korvane::platform
