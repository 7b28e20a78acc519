#include "dictation/views/translation/translate_dictation_row_model.h"

#include "core/localized.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/shortcuts/shortcut_settings.h"

namespace korvane {

TranslateDictationRowModel::TranslateDictationRowModel(ShortcutSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    changes_ = settings_.translateShortcut.subscribe(
        [this](const std::optional<Shortcut>&) { emit shortcutChanged(); });
}

bool TranslateDictationRowModel::enabled() const {
    return settings_.translateShortcut.get().has_value();
}

void TranslateDictationRowModel::setEnabled(bool on) {
    if (on == enabled())
        return;
    if (on) {
        settings_.translateShortcut.set(shown());
    } else {
        settings_.translateShortcut.set(std::nullopt);
    }
}

Shortcut TranslateDictationRowModel::shown() const {
    if (const auto& current = settings_.translateShortcut.get())
        return *current;
    if (const auto& last = settings_.lastTranslateShortcut.get())
        return *last;
    return DefaultShortcuts::translate();
}

QStringList TranslateDictationRowModel::keycaps() const {
    QStringList list;
    for (const auto& keycap : shown().keycaps())
        list.append(QString::fromStdString(keycap));
    return list;
}

QString TranslateDictationRowModel::editorCaption() const {
    const auto& current = settings_.translateShortcut.get();
    if (current && current->mode == ShortcutMode::hold) {
        return QString::fromStdString(localized(
            "TranslateDictationRow", "Hold to record a translation; release to insert it."));
    }
    return QString::fromStdString(localized(
        "TranslateDictationRow", "Press to record and translate into your target language."));
}

}  // namespace korvane

#include "moc_translate_dictation_row_model.cpp"
