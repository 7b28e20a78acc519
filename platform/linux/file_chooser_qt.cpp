#include "platform/linux/file_chooser_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <algorithm>

#include "core/localized.h"
#include "core/logger.h"

namespace korvane::platform {
namespace {

QString qString(const std::string& text) {
    return QString::fromStdString(text);
}

// Whether `type` is one of `pattern`'s: "image/*" takes every image type, "*/*" every type, and an
// exact name its own type and the types that inherit it (a C source is plain text).
bool matchesPattern(const QMimeType& type, const QString& pattern) {
    if (pattern == QLatin1String("*/*") || pattern == QLatin1String("*"))
        return true;
    if (pattern.endsWith(QLatin1String("/*"))) {
        const QString media = pattern.chopped(1);
        const QStringList aliases = type.aliases();
        return type.name().startsWith(media) ||
               std::any_of(aliases.cbegin(), aliases.cend(),
                           [&](const QString& alias) { return alias.startsWith(media); });
    }
    return type.inherits(pattern);
}

bool matchesAny(const QMimeType& type, const QStringList& patterns) {
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QString& pattern) { return matchesPattern(type, pattern); });
}

// One name filter listing the file-name patterns of every known type the request admits.
QString nameFilter(const QStringList& patterns) {
    QStringList globs;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes())
        if (matchesAny(type, patterns))
            globs += type.globPatterns();
    globs.removeDuplicates();
    if (globs.isEmpty())
        return {};
    return qString(localized("FileChooserQt", "Supported files")) + QLatin1String(" (") +
           globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

class FileChooserQt::Dialog final : public QFileDialog {
public:
    using Done = std::function<void(std::vector<std::filesystem::path>)>;

    Dialog(const FileChooserRequest& request, Done done)
        : chooseFiles_(request.chooseFiles),
          chooseFolders_(request.chooseFolders),
          multiple_(request.multipleSelection),
          done_(std::move(done)) {
        for (const std::string& type : request.fileTypes)
            types_ << qString(type);
        setOption(QFileDialog::DontUseNativeDialog);
        setWindowModality(Qt::NonModal);
        setAcceptMode(QFileDialog::AcceptOpen);
        if (chooseFolders_ && !chooseFiles_ && !multiple_)
            setFileMode(QFileDialog::Directory);
        else
            setFileMode(multiple_ ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        setOption(QFileDialog::ShowDirsOnly, !chooseFiles_);
        // A read-only dialog offers no "Create New Folder".
        setOption(QFileDialog::ReadOnly, !request.canCreateFolders);
        setOption(QFileDialog::HideNameFilterDetails);
        if (chooseFiles_ && !types_.isEmpty()) {
            if (const QString filter = nameFilter(types_); !filter.isEmpty())
                setNameFilter(filter);
        }
        if (request.startFolder)
            setDirectory(QString::fromStdString(request.startFolder->string()));
        if (!request.prompt.empty())
            setLabelText(QFileDialog::Accept, qString(request.prompt));
        if (!request.message.empty())
            setWindowTitle(qString(request.message));
    }

    Done takeDone() { return std::move(done_); }

    // The chosen entries, absolute and clean, in the order chosen.
    std::vector<std::filesystem::path> chosen() const {
        std::vector<std::filesystem::path> paths;
        for (const QString& file : selectedFiles())
            paths.emplace_back(QDir::cleanPath(QFileInfo(file).absoluteFilePath()).toStdString());
        return paths;
    }

protected:
    void accept() override {
        const QStringList picked = selectedFiles();
        if (picked.isEmpty() || (picked.size() > 1 && !multiple_))
            return;
        for (const QString& path : picked) {
            const QFileInfo entry(path);
            // Qt's own answer: it warns of a name that names nothing, and opens a folder where
            // only files are chosen.
            if (!entry.exists() || (entry.isDir() && !chooseFolders_)) {
                QFileDialog::accept();
                return;
            }
            if (!entry.isDir() && !(chooseFiles_ && admitsType(path)))
                return;
        }
        // Qt's dialog would open a chosen folder instead of taking it.
        QDialog::accept();
    }

private:
    bool admitsType(const QString& file) const {
        return types_.isEmpty() || matchesAny(QMimeDatabase().mimeTypeForFile(file), types_);
    }

    bool chooseFiles_;
    bool chooseFolders_;
    bool multiple_;
    QStringList types_;
    Done done_;
};

FileChooserQt::FileChooserQt() = default;

FileChooserQt::~FileChooserQt() {
    // Closing the dialogs must not answer: their callers may be gone with the chooser.
    for (const auto& dialog : open_)
        QObject::disconnect(dialog.get(), nullptr, nullptr, nullptr);
}

void FileChooserQt::choose(const FileChooserRequest& request,
                           std::function<void(std::vector<std::filesystem::path>)> done) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Logger("platform", "files").error("no widget application to show the file chooser in");
        done({});
        return;
    }
    auto dialog = std::make_unique<Dialog>(request, std::move(done));
    Dialog* shown = dialog.get();
    QObject::connect(shown, &QDialog::finished, shown, [this, shown](int result) {
        finish(shown, result == QDialog::Accepted);
    });
    open_.push_back(std::move(dialog));
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void FileChooserQt::finish(Dialog* dialog, bool accepted) {
    const auto found = std::find_if(open_.begin(), open_.end(),
                                    [dialog](const auto& open) { return open.get() == dialog; });
    if (found == open_.end())
        return;
    std::unique_ptr<Dialog> closed = std::move(*found);
    open_.erase(found);
    std::vector<std::filesystem::path> chosen;
    if (accepted)
        chosen = closed->chosen();
    auto done = closed->takeDone();
    // The dialog is still inside its own signal: it goes once that has returned.
    QObject::disconnect(closed.get(), nullptr, nullptr, nullptr);
    closed.release()->deleteLater();
    // Last: the answer may end the chooser itself.
    done(std::move(chosen));
}

}  // namespace korvane::platform
