#pragma once

// PolishModelRowsViewModel: the rows of the on-device polish models on the engine-models settings
// page, one per catalogue model, each with what its download state shows (icon tint, "In Use"
// badge, installed version, update badge and release note, progress, failure and update-error
// lines) and the actions that state offers: download, cancel, retry, use, update and delete (the
// last two behind confirmations, whose texts each row carries). It keeps no state of its own: the
// rows are rebuilt from the polish-model manager's published values and the selected model, and
// every action calls the manager or the setting and returns at once. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

#include "core/observable.h"

namespace korvane {

class PolishModelManager;
struct EngineSettings;
struct PolishModel;

class PolishModelRowsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // One map per catalogue model, in catalogue order: id, name, symbol, detail, metaLine,
    // iconAccent, inUse, updateOffered, versionText (empty: no version line), downloading,
    // progress (0...1), percent ("42%"), failure, updateError and releaseNote (empty: none), the
    // controls showDownload, showCancel, showRetry, showUpdate, showUse, showDelete, and the
    // confirmation texts deleteTitle, deleteMessage, updateTitle, updateMessage, meteredNote
    // (empty unless the network is metered).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    // `manager` and `settings` outlive the view model. `showsUpdates` offers updates (badge,
    // release note, Update button).
    PolishModelRowsViewModel(PolishModelManager& manager, EngineSettings& settings,
                             bool showsUpdates, QObject* parent = nullptr);
    ~PolishModelRowsViewModel() override;

    QVariantList rows() const;

    // "Download" and "Retry": a first install.
    Q_INVOKABLE void download(const QString& id);
    Q_INVOKABLE void cancelDownload(const QString& id);
    Q_INVOKABLE void use(const QString& id);
    // Run by the confirmations.
    Q_INVOKABLE void update(const QString& id);
    Q_INVOKABLE void deleteModel(const QString& id);

signals:
    void rowsChanged();

private:
    const PolishModel* find(const QString& id) const;

    PolishModelManager& manager_;
    EngineSettings& settings_;
    bool showsUpdates_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
