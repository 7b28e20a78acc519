#pragma once

// ModelSettingsViewModel: the "Speech Model" page of the dictation settings. It lists every
// speech model of the catalogue with its state and the controls that state allows (download,
// cancel, retry, select, reinstall, delete), the leftover files of retired models, and the "Keep
// Model Ready" switch; and it fills the languages popover of a row. It keeps no model state of its
// own: rows are rebuilt from the manager's published values and the selection, and showing the
// page starts no work. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

struct DictationSettings;
class ModelManager;

// One speech model of the page: its id, name, detail, maker line, symbol and languages chip,
// whether it is active and downloading, the download's progress (0...1) and percent ("42%"), the
// messages of a failed download and a refused reinstall (empty: none), the controls its state
// allows, and the texts of its two confirmations. The system's recogniser is never downloaded:
// its language models come with the system's packages, so while they are missing its row says
// how to install them (`installNote`) and offers to look again instead.
struct SpeechModelRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString vendorLine MEMBER vendorLine)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString chip MEMBER chip)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(bool downloading MEMBER downloading)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString failure MEMBER failure)
    Q_PROPERTY(QString reinstallError MEMBER reinstallError)
    Q_PROPERTY(QString installNote MEMBER installNote)
    Q_PROPERTY(bool showDownload MEMBER showDownload)
    Q_PROPERTY(bool showLookAgain MEMBER showLookAgain)
    Q_PROPERTY(bool showCancel MEMBER showCancel)
    Q_PROPERTY(bool showRetry MEMBER showRetry)
    Q_PROPERTY(bool showSelect MEMBER showSelect)
    Q_PROPERTY(bool showReinstall MEMBER showReinstall)
    Q_PROPERTY(bool showDelete MEMBER showDelete)
    Q_PROPERTY(QString deleteTitle MEMBER deleteTitle)
    Q_PROPERTY(QString deleteMessage MEMBER deleteMessage)
    Q_PROPERTY(QString reinstallTitle MEMBER reinstallTitle)
    Q_PROPERTY(QString reinstallMessage MEMBER reinstallMessage)

public:
    QString id;
    QString name;
    QString detail;
    QString vendorLine;
    QString symbol;
    QString chip;
    bool active = false;
    bool downloading = false;
    double progress = 0;
    QString percent;
    QString failure;
    QString reinstallError;
    QString installNote;
    bool showDownload = false;
    bool showLookAgain = false;
    bool showCancel = false;
    bool showRetry = false;
    bool showSelect = false;
    bool showReinstall = false;
    bool showDelete = false;
    QString deleteTitle;
    QString deleteMessage;
    QString reinstallTitle;
    QString reinstallMessage;

    bool operator==(const SpeechModelRow&) const = default;
};

// The leftover folder of a retired model: its id, the name of the model it held (its id for one
// the list of retired models does not name), the button's title ("Reclaim 3.2 GB") and the
// confirmation's message.
struct RetiredInstallRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString reclaimTitle MEMBER reclaimTitle)
    Q_PROPERTY(QString confirmMessage MEMBER confirmMessage)

public:
    QString id;
    QString name;
    QString reclaimTitle;
    QString confirmMessage;

    bool operator==(const RetiredInstallRow&) const = default;
};

class ModelSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // One row per catalogue model, in catalogue order.
    Q_PROPERTY(QList<korvane::SpeechModelRow> rows READ rows NOTIFY rowsChanged)
    // One row per retired model's folder.
    Q_PROPERTY(QList<korvane::RetiredInstallRow> retiredInstalls READ retiredInstalls NOTIFY
                   retiredInstallsChanged)
    Q_PROPERTY(bool keepModelReady READ keepModelReady WRITE setKeepModelReady NOTIFY
                   keepModelReadyChanged)
    // The languages popover of the row last opened with showLanguages().
    Q_PROPERTY(bool popoverHasNames READ popoverHasNames NOTIFY popoverChanged)
    Q_PROPERTY(QStringList popoverNames READ popoverNames NOTIFY popoverChanged)
    Q_PROPERTY(QString popoverCount READ popoverCount NOTIFY popoverChanged)
    Q_PROPERTY(bool popoverLoading READ popoverLoading NOTIFY popoverChanged)
    Q_PROPERTY(QString popoverText READ popoverText NOTIFY popoverChanged)
    Q_PROPERTY(QString popoverFootnote READ popoverFootnote NOTIFY popoverChanged)

public:
    // Asks the platform for the system analyser's locale identifiers and calls back on the main
    // thread with them.
    using SystemLocaleQuery =
        std::function<void(std::function<void(std::vector<std::string>)> reply)>;

    // `settings` and `models` outlive the view model.
    ModelSettingsViewModel(DictationSettings& settings, ModelManager& models,
                           SystemLocaleQuery systemLocales, QObject* parent = nullptr);
    ~ModelSettingsViewModel() override;

    QList<SpeechModelRow> rows() const;
    QList<RetiredInstallRow> retiredInstalls() const;
    bool keepModelReady() const;
    void setKeepModelReady(bool on);
    bool popoverHasNames() const { return popoverNames_.has_value(); }
    QStringList popoverNames() const;
    QString popoverCount() const;
    bool popoverLoading() const;
    QString popoverText() const;
    QString popoverFootnote() const;

    // "Download" and "Retry": downloads and selects the model when done.
    Q_INVOKABLE void download(const QString& id);
    Q_INVOKABLE void cancelDownload(const QString& id);
    // "Look Again": reads once more which models are installed, so that language models the
    // system's package manager installed since show.
    Q_INVOKABLE void lookAgain();
    Q_INVOKABLE void select(const QString& id);
    // Run by the confirmations.
    Q_INVOKABLE void reinstall(const QString& id);
    Q_INVOKABLE void deleteModel(const QString& id);
    Q_INVOKABLE void removeRetiredModel(const QString& id);
    // Fills the popover for this row; the system analyser's names are fetched each time.
    Q_INVOKABLE void showLanguages(const QString& id);

signals:
    void rowsChanged();
    void retiredInstallsChanged();
    void keepModelReadyChanged();
    void popoverChanged();

private:
    DictationSettings& settings_;
    ModelManager& models_;
    SystemLocaleQuery systemLocales_;
    QString popoverModel_;
    std::optional<std::vector<std::string>> popoverNames_;
    // Voids the answers of popovers opened earlier, and of a view model that is gone.
    std::shared_ptr<int> popoverGeneration_ = std::make_shared<int>(0);
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
