#pragma once

// FileChooserViewModel: one file chooser window's state. It lists the shown folder (see
// listFolder()), walks up and into folders, keeps the entries the user selected in the order
// selected, and holds the location field: the selected names, or a name or path the user typed
// (several as "a" "b"). Confirming takes the location's entries when the request can take them
// all, or opens the one folder it names where folders are not chosen; else it refuses and the
// window stays. Confirm and cancel answer once; later calls do nothing.
//
// Saving, the location is the new file's name (the suggested one at first), the list shows the
// files of the saved type, and confirming a name that is taken asks first whether to replace
// that file (`replacing`); only Replace answers with it.
//
// Main thread only.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <climits>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/files/file_chooser.h"
#include "platform/linux/views/file_chooser_listing.h"
#include "platform/linux/views/file_chooser_places.h"

namespace korvane::platform {

class FileChooserViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the file chooser")
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    // The shown folder as the path line writes it ("~/Pictures").
    Q_PROPERTY(QString shownFolder READ shownFolder NOTIFY folderChanged)
    // The side bar's places, each {name, path, icon (an image URL, or empty), current}.
    Q_PROPERTY(QVariantList places READ places NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY locationChanged)
    Q_PROPERTY(bool multipleSelection READ multipleSelection CONSTANT)
    Q_PROPERTY(bool canCreateFolders READ canCreateFolders CONSTANT)
    // The most a new folder's name holds: the longest name the file system keeps (NAME_MAX).
    Q_PROPERTY(int nameBound READ nameBound CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool saving READ saving CONSTANT)
    // The saved type's description ("Markdown document"); empty when not saving.
    Q_PROPERTY(QString typeName READ typeName CONSTANT)
    // Asking whether to replace the file the location names, with that question.
    Q_PROPERTY(bool replacing READ replacing NOTIFY replacingChanged)
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY replacingChanged)

public:
    // IconRole: the picture of the entry's type in the icon theme (an image URL), or empty.
    enum Role { NameRole = Qt::UserRole + 1, KindRole, IsFolderRole, SelectedRole, IconRole };
    using Answer = std::function<void(std::vector<std::filesystem::path>)>;

    // Starts in the request's start folder when it is one, else in the home folder. `answer`
    // gets the chosen entries, or nothing on cancel. `surroundings` name the side bar's places
    // and draw the icons.
    FileChooserViewModel(FileChooserRequest request, Answer answer,
                         FileChooserSurroundings surroundings = FileChooserSurroundings::ofUser(),
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString folder() const { return folder_; }
    QString shownFolder() const { return shownFolderPath(folder_, surroundings_.home); }
    QVariantList places() const;
    bool canGoUp() const;
    QString location() const { return location_; }
    void setLocation(const QString& location);
    bool canConfirm() const;
    bool multipleSelection() const { return request_.multipleSelection; }
    bool canCreateFolders() const { return request_.canCreateFolders; }
    int nameBound() const { return NAME_MAX; }
    QString message() const { return QString::fromStdString(request_.message); }
    // The request's prompt, else "Open".
    QString confirmTitle() const;
    // The message, else the confirm title.
    QString title() const;
    bool saving() const { return request_.saving; }
    QString typeName() const;
    bool replacing() const { return !replacing_.isEmpty(); }
    QString replaceQuestion() const;

    // Selects `row` alone, or with `toggle` (Ctrl-click) adds it to the selection or takes it
    // out, where several are chosen.
    Q_INVOKABLE void select(int row, bool toggle);
    // A double click: opens a folder, chooses a file.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void openFolder(const QString& path);
    Q_INVOKABLE void goUp();
    // Makes the folder `name` in the shown folder and selects it; false (and nothing made) for an
    // empty name, one with a slash, "." or "..", or one already taken.
    Q_INVOKABLE bool createFolder(const QString& name);
    // Answers with the location's entries, or opens the folder it names; false when refused.
    Q_INVOKABLE bool confirm();
    Q_INVOKABLE void cancel();
    // Answers the replace question: Replace answers with the file, Cancel keeps the window.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void keepExisting();

Q_SIGNALS:
    void folderChanged();
    void locationChanged();
    void replacingChanged();

private:
    struct Verdict {
        enum Kind { refuse, open, choose } kind = refuse;
        QStringList paths;
    };
    Verdict judge() const;
    Verdict judgeSaving() const;
    QStringList typedPaths() const;
    void relist();
    void showSelection();
    void answer(std::vector<std::filesystem::path> chosen);
    QString iconOf(const FileChooserEntry& entry) const;

    FileChooserRequest request_;
    Answer answer_;
    QString folder_;
    QList<FileChooserEntry> entries_;
    // Paths of the selected entries, in the order selected.
    QStringList selected_;
    QString location_;
    // Saving: the new file's name, kept while the user walks through folders.
    QString fileName_;
    // The taken file the user is asked about; empty when not asking.
    QString replacing_;
    FileChooserSurroundings surroundings_;
    // The pictures drawn so far, by icon name: a folder of many files draws each type once.
    mutable QMap<QString, QString> icons_;
};

}  // namespace korvane::platform
