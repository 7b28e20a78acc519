#include "app/settings_window/translation/translation_page_model.h"

#include "app/settings_window/shortcuts/shortcut_row_maker.h"

namespace korvane {

TranslationPageModel::TranslationPageModel(AppSettings& settings,
                                           const PolishEngineFactory& engines,
                                           SettingsRouter& router,
                                           ShortcutCaptureEnvironment capture, QObject* parent)
    : QObject(parent), settings_(settings, engines, router) {
    ShortcutRowMaker make(settings, capture);
    translateDictationRow_ = makeTranslateDictationRow(make, settings, /*showsInfo=*/false);
}

TranslationPageModel::~TranslationPageModel() = default;

}  // namespace korvane

#include "moc_translation_page_model.cpp"
