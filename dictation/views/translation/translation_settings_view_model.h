#pragma once

// TranslationSettingsViewModel: the settings of the "Translation" page of the dictation settings
// (the page, with its shortcut row, is the settings window's: TranslationPageModel). It sets the
// language translated dictation is written in and the engine that translates, and while that
// engine cannot run yet it says so and leads to the Engine Models page. Readiness is asked again
// whenever the engine choice or the remote models change. The page keeps nothing of its own; every
// control writes the settings at once. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "core/observable.h"
#include "dictation/views/translation/engine_picker_model.h"

namespace korvane {

class AppSettings;
class PolishEngineFactory;
class SettingsRouter;

// One language of the target-language menu: its code ("de") and its label ("German — Deutsch").
struct TranslationLanguageRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString label MEMBER label)

public:
    QString code;
    QString label;

    bool operator==(const TranslationLanguageRow&) const = default;
};

class TranslationSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // Every supported language in menu order.
    Q_PROPERTY(QList<korvane::TranslationLanguageRow> languages READ languages CONSTANT)
    Q_PROPERTY(int targetLanguageIndex READ targetLanguageIndex NOTIFY targetLanguageChanged)
    Q_PROPERTY(QString languageFooter READ languageFooter NOTIFY readinessChanged)
    Q_PROPERTY(korvane::EnginePickerModel* enginePicker READ enginePicker CONSTANT)
    Q_PROPERTY(bool setupHintVisible READ setupHintVisible NOTIFY readinessChanged)
    Q_PROPERTY(QString setupHintSymbol READ setupHintSymbol NOTIFY readinessChanged)
    Q_PROPERTY(QString setupHintText READ setupHintText NOTIFY readinessChanged)

public:
    // All three outlive the view model.
    TranslationSettingsViewModel(AppSettings& settings, const PolishEngineFactory& engines,
                                 SettingsRouter& router, QObject* parent = nullptr);

    QList<TranslationLanguageRow> languages() const;
    int targetLanguageIndex() const;
    QString languageFooter() const;
    EnginePickerModel* enginePicker() { return &enginePicker_; }
    bool setupHintVisible() const;
    QString setupHintSymbol() const;
    QString setupHintText() const;

    Q_INVOKABLE void chooseTargetLanguage(int index);
    // Shows the Engine Models page at its root.
    Q_INVOKABLE void openEngineModels();

signals:
    void targetLanguageChanged();
    void readinessChanged();

private:
    bool engineReady() const;
    bool usesRemote() const;

    AppSettings& settings_;
    const PolishEngineFactory& engines_;
    SettingsRouter& router_;
    EnginePickerModel enginePicker_;
    Subscription languageChanges_;
    Subscription engineChanges_;
    Subscription modelsChanges_;
};

}  // namespace korvane
