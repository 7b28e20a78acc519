#pragma once

// ModelSettingsViewModel: the "Speech Model" page of the dictation settings. It lists every
// speech model of the catalogue with its state and the controls that state allows (download,
// cancel, retry, select, reinstall, delete), the leftover files of retired models, and the "Keep
// Model Ready" switch; and it fills the languages popover of a row. It keeps no model state of its
// own: rows are rebuilt from the manager's published values and the selection, and showing the
// page starts no work. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

struct DictationSettings;
class ModelManager;

class ModelSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // One map per catalogue model, in catalogue order: id, name, detail, vendorLine, symbol, chip,
    // active, downloading, progress (0...1), percent ("42%"), failure and reinstallError (empty:
    // none), the controls showDownload, showCancel, showRetry, showSelect, showReinstall,
    // showDelete, and the confirmation texts deleteTitle, deleteMessage, reinstallTitle,
    // reinstallMessage.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // One map per retired model's folder: id, reclaimTitle ("Reclaim 3.2 GB"), confirmMessage.
    Q_PROPERTY(QVariantList retiredInstalls READ retiredInstalls NOTIFY retiredInstallsChanged)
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

    QVariantList rows() const;
    QVariantList retiredInstalls() const;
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
