#pragma once

// The saved sessions' search snippets in the view registry: "AssistantSearchSnippetView", the rows
// the search "budget" finds, each with the snippet it shows.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerAssistantSearchSnippetViews(ViewRegistry& registry);

}  // namespace korvane::app
