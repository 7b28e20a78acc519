#pragma once

// SelectedTextSettingsViewModel: the Selected Text pane: the shortcuts of Correct, Edit and
// Translate Selection, the language selections are translated into, and which engine each action
// uses, as links to the dictation pane's Cleanup and Translation pages, where the engines are
// chosen. Every value is a setting; the page follows them while shown. Main thread; the settings,
// the router and the capture's ports outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/observable.h"
#include "settings/window/dictation_settings_page.h"

namespace korvane {

class AppSettings;
class SettingsRouter;

class SelectedTextSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    // Correct, Edit and Translate Selection (ShortcutRowModel objects).
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    // The 29 translation languages in their fixed order, each "German — Deutsch".
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    // The stored target language's place in `languages`; -1 when it is not one of them.
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY changed)
    Q_PROPERTY(QString cleanupEngine READ cleanupEngine NOTIFY changed)
    Q_PROPERTY(QString translationEngine READ translationEngine NOTIFY changed)

public:
    SelectedTextSettingsViewModel(AppSettings& settings, SettingsRouter& router,
                                  ShortcutCaptureEnvironment capture, QObject* parent = nullptr);
    ~SelectedTextSettingsViewModel() override;

    QVariantList rows() const;
    QStringList languages() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    QString cleanupEngine() const;
    QString translationEngine() const;

    // The links: the dictation pane with only that page pushed.
    Q_INVOKABLE void openCleanup();
    Q_INVOKABLE void openTranslation();

signals:
    void changed();

private:
    void refresh();
    void open(DictationSettingsPage page);

    AppSettings& settings_;
    SettingsRouter& router_;
    std::vector<std::unique_ptr<ShortcutRowModel>> rows_;
    std::vector<Subscription> follows_;
};

// The engine an engine choice names, by name: the remote engine's, else (the built-in engine, a
// remote one that no longer exists) the chosen on-device polish model's.
std::string selectedTextEngineName(const AppSettings& settings, const std::string& engineID);

}  // namespace korvane
