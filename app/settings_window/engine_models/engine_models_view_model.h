#pragma once

// EngineModelsViewModel: the Engine Models pane: the on-device polish models (downloaded,
// updated, chosen and deleted through their rows), the leftover model folders of earlier versions
// with the space each takes, and the user's remote engines, each opened in the editor by a click,
// with "Add Model" for a new one. It keeps nothing of its own: the rows follow the polish-model
// manager's published values and the settings' remote models. Main thread; everything it is made
// over outlives it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "dictation/views/speech_models/polish_model_rows_view_model.h"
#include "settings/engines/remote_model.h"

namespace korvane {

class AppSettings;
class PolishModelManager;

// A leftover folder: its name (so that two leftovers tell apart), its row's button ("Reclaim
// 3.2 GB") and its confirmation's message.
struct StrayInstallRowItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString reclaimTitle MEMBER reclaimTitle)
    Q_PROPERTY(QString confirmMessage MEMBER confirmMessage)

public:
    QString name;
    QString reclaimTitle;
    QString confirmMessage;

    bool operator==(const StrayInstallRowItem&) const = default;
};

// A remote engine: its name as written, its address and what follows it (the Claude model, or
// the context window), and its tile's symbol.
struct RemoteModelRowItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString name;
    QString address;
    QString detail;
    QString symbol;

    bool operator==(const RemoteModelRowItem&) const = default;
};

class EngineModelsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(korvane::PolishModelRowsViewModel* onDevice READ onDevice CONSTANT)
    Q_PROPERTY(QList<korvane::StrayInstallRowItem> strays READ strays NOTIFY changed)
    Q_PROPERTY(QList<korvane::RemoteModelRowItem> remoteModels READ remoteModels NOTIFY changed)
    Q_PROPERTY(QString remoteFooter READ remoteFooter CONSTANT)

public:
    // Opens the editor for an engine: a new one, or one of the list.
    using OpenEditor = std::function<void(const RemoteModel& model, bool isNew)>;

    EngineModelsViewModel(AppSettings& settings, PolishModelManager& polish, OpenEditor openEditor,
                          QObject* parent = nullptr);

    PolishModelRowsViewModel* onDevice() { return &onDevice_; }
    QList<StrayInstallRowItem> strays() const;
    QList<RemoteModelRowItem> remoteModels() const;
    QString remoteFooter() const;

    // "Delete Files" in a leftover's confirmation.
    Q_INVOKABLE void deleteStray(int index);
    Q_INVOKABLE void editRemoteModel(int index);
    // A new server on this computer's loopback host at Ollama's port, without a name.
    Q_INVOKABLE void addModel();

signals:
    void changed();

private:
    AppSettings& settings_;
    PolishModelManager& polish_;
    OpenEditor openEditor_;
    PolishModelRowsViewModel onDevice_;
    std::vector<Subscription> follows_;
};

// A remote engine's row as the list shows it.
RemoteModelRowItem remoteModelRow(const RemoteModel& model);

}  // namespace korvane
