#pragma once

// PolishModelRowsViewModel: the rows of the on-device polish models on the engine-models settings
// page, one per catalogue model, each with what its download state shows (icon tint, "In Use"
// badge, installed version, update badge and release note, progress, failure and update-error
// lines) and the actions that state offers: download, cancel, retry, use, update and delete (the
// last two behind confirmations, whose texts each row carries). It keeps no state of its own: the
// rows are rebuilt from the polish-model manager's published values and the selected model, and
// every action calls the manager or the setting and returns at once. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"

namespace korvane {

class PolishModelManager;
struct EngineSettings;
struct PolishModel;

// One polish model of the page: its id, name, symbol, detail and maker line; whether its icon
// takes the accent, it is in use and an update is offered; its version line (empty: none);
// whether it is downloading, the download's progress (0...1) and percent ("42%"); the messages of
// a failed download or update and the release note (empty: none); the controls its state offers;
// and the texts of its two confirmations, with the metered-network note (empty unless the network
// is metered).
struct PolishModelStateRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString metaLine MEMBER metaLine)
    Q_PROPERTY(bool iconAccent MEMBER iconAccent)
    Q_PROPERTY(bool inUse MEMBER inUse)
    Q_PROPERTY(bool updateOffered MEMBER updateOffered)
    Q_PROPERTY(QString versionText MEMBER versionText)
    Q_PROPERTY(bool downloading MEMBER downloading)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percent MEMBER percent)
    Q_PROPERTY(QString failure MEMBER failure)
    Q_PROPERTY(QString updateError MEMBER updateError)
    Q_PROPERTY(QString releaseNote MEMBER releaseNote)
    Q_PROPERTY(bool showDownload MEMBER showDownload)
    Q_PROPERTY(bool showCancel MEMBER showCancel)
    Q_PROPERTY(bool showRetry MEMBER showRetry)
    Q_PROPERTY(bool showUpdate MEMBER showUpdate)
    Q_PROPERTY(bool showUse MEMBER showUse)
    Q_PROPERTY(bool showDelete MEMBER showDelete)
    Q_PROPERTY(QString deleteTitle MEMBER deleteTitle)
    Q_PROPERTY(QString deleteMessage MEMBER deleteMessage)
    Q_PROPERTY(QString updateTitle MEMBER updateTitle)
    Q_PROPERTY(QString updateMessage MEMBER updateMessage)
    Q_PROPERTY(QString meteredNote MEMBER meteredNote)

public:
    QString id;
    QString name;
    QString symbol;
    QString detail;
    QString metaLine;
    bool iconAccent = false;
    bool inUse = false;
    bool updateOffered = false;
    QString versionText;
    bool downloading = false;
    double progress = 0;
    QString percent;
    QString failure;
    QString updateError;
    QString releaseNote;
    bool showDownload = false;
    bool showCancel = false;
    bool showRetry = false;
    bool showUpdate = false;
    bool showUse = false;
    bool showDelete = false;
    QString deleteTitle;
    QString deleteMessage;
    QString updateTitle;
    QString updateMessage;
    QString meteredNote;

    bool operator==(const PolishModelStateRow&) const = default;
};

class PolishModelRowsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // One row per catalogue model, in catalogue order.
    Q_PROPERTY(QList<korvane::PolishModelStateRow> rows READ rows NOTIFY rowsChanged)

public:
    // `manager` and `settings` outlive the view model. `showsUpdates` offers updates (badge,
    // release note, Update button).
    PolishModelRowsViewModel(PolishModelManager& manager, EngineSettings& settings,
                             bool showsUpdates, QObject* parent = nullptr);
    ~PolishModelRowsViewModel() override;

    QList<PolishModelStateRow> rows() const;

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
