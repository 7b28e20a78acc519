#pragma once

// DownloadsSettingsViewModel: the Downloads page of the settings window: the switch of the
// island's Downloads page, and while it is on the watched folders (each with its name, its path
// with the home folder as "~", and whether it is missing or cannot be read), adding folders
// through the desktop's folder chooser, removing one (never the last), and the switches of the
// progress ring and of the notice when a download finishes. It owns no data: the switches and the
// folder list are settings, the folders as watched and their access come from the downloads
// service, which follows the settings by itself. Main thread; everything it is given outlives it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class AppSettings;
class DownloadsService;
namespace platform {
class FileChooser;
}

struct DownloadsSettingsEnvironment {
    AppSettings& settings;
    DownloadsService& downloads;
    platform::FileChooser& fileChooser;
    // The user's download folder (what an empty list stands for) and home folder.
    std::string defaultFolder;
    std::string home;
};

class DownloadsSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(bool downloadsEnabled READ downloadsEnabled WRITE setDownloadsEnabled NOTIFY changed)
    Q_PROPERTY(bool onRidud READ onRidud WRITE setOnRidud NOTIFY changed)
    Q_PROPERTY(bool alertDownloads READ alertDownloads WRITE setAlertDownloads NOTIFY changed)
    // Each a map: path, name, shownPath, note ("Not There Yet", "Can't Be Read" or ""), removable.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY changed)

public:
    explicit DownloadsSettingsViewModel(DownloadsSettingsEnvironment environment,
                                        QObject* parent = nullptr);
    ~DownloadsSettingsViewModel() override;

    bool downloadsEnabled() const;
    void setDownloadsEnabled(bool on);
    bool onRidud() const;
    void setOnRidud(bool on);
    bool alertDownloads() const;
    void setAlertDownloads(bool on);
    QVariantList folders() const;

    // Lets the user choose folders and appends them to the stored list.
    Q_INVOKABLE void addFolders();
    // Stores the list without `path`; the last folder stays.
    Q_INVOKABLE void removeFolder(const QString& path);

Q_SIGNALS:
    void changed();

private:
    DownloadsSettingsEnvironment env_;
    std::vector<Subscription> watches_;
    std::shared_ptr<DownloadsSettingsViewModel*> self_;
};

}  // namespace korvane
