#include "assistant/connector_discovery.h"

namespace korvane {

void refreshConnectorDiscoveryIfStale(AppSettings& /*settings*/) {}

}  // namespace korvane
