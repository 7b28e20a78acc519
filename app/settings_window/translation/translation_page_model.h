#pragma once

// TranslationPageModel: the Dictation pane's Translation page: the translate-dictation shortcut's
// row, its switch and its well with the editor, as the Shortcut pane shows it (without the
// information button), over the page's settings (TranslationSettingsViewModel: the language,
// the engine and the way to set it up). Main thread; the settings, engines, router and the
// capture's ports outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "dictation/views/translation/translation_settings_view_model.h"

namespace korvane {

class AppSettings;
class PolishEngineFactory;
class SettingsRouter;

class TranslationPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(korvane::TranslationSettingsViewModel* settings READ settings CONSTANT)
    Q_PROPERTY(korvane::ShortcutRowModel* translateDictationRow READ translateDictationRow CONSTANT)

public:
    TranslationPageModel(AppSettings& settings, const PolishEngineFactory& engines,
                         SettingsRouter& router, ShortcutCaptureEnvironment capture,
                         QObject* parent = nullptr);
    ~TranslationPageModel() override;

    TranslationSettingsViewModel* settings() { return &settings_; }
    ShortcutRowModel* translateDictationRow() const { return translateDictationRow_.get(); }

private:
    TranslationSettingsViewModel settings_;
    std::unique_ptr<ShortcutRowModel> translateDictationRow_;
};

}  // namespace korvane
