#include "dictation/quick_control.h"

namespace korvane {

std::string quickPickerTitle(QuickPicker picker) {
    switch (picker) {
    case QuickPicker::spokenLanguage:
        return localized("QuickPicker", "Spoken Language");
    case QuickPicker::translationTarget:
        return localized("QuickPicker", "Translate to");
    case QuickPicker::selectionTranslationTarget:
        return localized("QuickPicker", "Show Translation In");
    case QuickPicker::speechModel:
        return localized("QuickPicker", "Speech Model");
    case QuickPicker::cleanupEngine:
        return localized("QuickPicker", "Cleanup Engine");
    case QuickPicker::translationEngine:
        break;
    }
    return localized("QuickPicker", "Translation Engine");
}

std::optional<std::string> quickPickerHelp(QuickPicker picker) {
    switch (picker) {
    case QuickPicker::spokenLanguage:
        return localized("QuickPicker", "Used for every dictation, translated or not.");
    case QuickPicker::speechModel:
        return localized("QuickPicker", "Used for every dictation.");
    case QuickPicker::cleanupEngine:
        return localized("QuickPicker", "Used by Cleanup, Correct Selection and Edit Selection.");
    case QuickPicker::translationEngine:
        return localized("QuickPicker", "Used by Translate Dictation and Translate Selection.");
    case QuickPicker::translationTarget:
    case QuickPicker::selectionTranslationTarget:
        break;
    }
    return std::nullopt;
}

}  // namespace korvane
