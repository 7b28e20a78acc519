#pragma once

// The dictation views in the view registry, built over the view services: the translation result
// card and the translation and vocabulary settings pages.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds the recording HUD in each of its states ("RecordingHUDView..."), "TranslationResultView",
// "VocabularySettingsView" (with rules), "VocabularySettingsViewEmpty",
// "ModelSettingsView" (models in every state, with retired files), "ModelSettingsViewFresh"
// (nothing downloaded) and the polish-model row in each state ("PolishModelRow...").
void registerDictationViews(ViewRegistry& registry);

}  // namespace korvane::app
