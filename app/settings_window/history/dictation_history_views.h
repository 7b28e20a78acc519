#pragma once

// The dictation history page in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "DictationHistoryView-<state>": empty, noResults, pinned (a few pinned and a page),
// paged (the pager under the first page) and original (a row's text before clean-up shown).
void registerDictationHistoryViews(ViewRegistry& registry);

}  // namespace korvane::app
