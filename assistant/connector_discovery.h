#pragma once

// Connector discovery for the assistant's `claude` remote models; the assistant subsystem fills
// out the discovery itself. Main thread.

namespace korvane {

class AppSettings;

// Starts, in the background, a discovery for every `claude` remote model of `settings` whose
// connector list is missing, empty or older than a day. Returns at once.
void refreshConnectorDiscoveryIfStale(AppSettings& settings);

}  // namespace korvane
