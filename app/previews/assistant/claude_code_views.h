#pragma once

// The edit sheet of a Claude Code engine in the view registry, over the view services: with tools
// found and ticked per server ("RemoteModelEditView"), every read-only tool allowed with one
// server off ("RemoteModelEditViewReadOnly"), and found without tools, with a server to sign in
// to and the tool missing ("RemoteModelEditViewSignIn") or with the connected servers' add
// commands ("RemoteModelEditViewConnected").

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerClaudeCodeViews(ViewRegistry& registry);

}  // namespace korvane::app
