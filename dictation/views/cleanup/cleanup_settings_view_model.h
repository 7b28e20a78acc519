#pragma once

// CleanupSettingsViewModel: the dictation settings' "Cleanup" page: the switch that has dictated
// text polished by a language model, the engine that polishes it (which Correct and Edit Selection
// use too), an example of what polishing does, and, for the on-device model, whether it stays
// loaded. The switch cannot be moved while the chosen engine is not ready (it keeps showing its
// position); a hint then leads to the Engine Models pane. Every condition is worked out again when
// the engine choice, the remote models or the installed on-device models change. Main thread; the
// settings, the engines, the router and the install states outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "core/observable.h"
#include "dictation/model_download_state.h"
#include "dictation/views/translation/engine_picker_model.h"

namespace korvane {

class AppSettings;
class PolishEngineFactory;
class SettingsRouter;

class CleanupSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(bool cleanupEnabled READ cleanupEnabled WRITE setCleanupEnabled NOTIFY changed)
    // The switch moves only while the engine can run.
    Q_PROPERTY(bool switchEnabled READ engineReady NOTIFY changed)
    Q_PROPERTY(QString statusFooter READ statusFooter NOTIFY changed)
    Q_PROPERTY(korvane::EnginePickerModel* enginePicker READ enginePicker CONSTANT)
    Q_PROPERTY(bool setupHintVisible READ setupHintVisible NOTIFY changed)
    Q_PROPERTY(QString setupHintSymbol READ setupHintSymbol NOTIFY changed)
    Q_PROPERTY(QString setupHintText READ setupHintText NOTIFY changed)
    // The Example section, while clean-up is on.
    Q_PROPERTY(bool exampleVisible READ exampleVisible NOTIFY changed)
    // The Advanced section: clean-up on with the on-device engine ready.
    Q_PROPERTY(bool advancedVisible READ advancedVisible NOTIFY changed)
    Q_PROPERTY(bool keepModelReady READ keepModelReady WRITE setKeepModelReady NOTIFY changed)

public:
    // `polishStates`: the on-device models' install states, whose changes make an engine ready or
    // not; none: followed only through the settings.
    CleanupSettingsViewModel(
        AppSettings& settings, const PolishEngineFactory& engines, SettingsRouter& router,
        Observable<std::map<std::string, ModelDownloadState>>* polishStates = nullptr,
        QObject* parent = nullptr);

    bool cleanupEnabled() const;
    void setCleanupEnabled(bool on);
    bool engineReady() const;
    // Whether the engine choice names a remote engine; a malformed "remote:" text does not.
    bool usesRemoteEngine() const;
    QString statusFooter() const;
    EnginePickerModel* enginePicker() { return &enginePicker_; }
    bool setupHintVisible() const { return !engineReady(); }
    QString setupHintSymbol() const;
    QString setupHintText() const;
    bool exampleVisible() const { return cleanupEnabled(); }
    bool advancedVisible() const;
    bool keepModelReady() const;
    void setKeepModelReady(bool on);

    // The hint's button: the Engine Models pane at its root.
    Q_INVOKABLE void openEngineModels();

signals:
    void changed();

private:
    AppSettings& settings_;
    const PolishEngineFactory& engines_;
    SettingsRouter& router_;
    EnginePickerModel enginePicker_;
    std::vector<Subscription> follows_;
};

}  // namespace korvane
