#pragma once

// Connector discovery: keeps the connector tools and servers stored with the assistant's Claude
// Code engines fresh without the user opening the settings. Once per launch, every Claude Code
// engine chosen for one of the assistant's three modes whose stored tool list is missing, empty
// or more than a day old (and whose folder is valid) is probed in the background, one after the
// other, with the Sonnet model; what the probe finds is stored with the time, over the engine as
// it is stored by then, so edits made meanwhile stay. A failed probe stores nothing; an engine
// deleted meanwhile is left alone. An empty list stays stale, so such an engine is probed again
// at every launch.
//
// Main thread: called there; results are stored there, from the services' main queue.

#include <functional>
#include <vector>

#include "settings/engines/remote_model.h"

namespace korvane {

class AppSettings;
class Logger;
struct ClaudeCodeServices;

// The Claude Code engines of `settings` chosen for live answers, meeting notes or chat, in stored
// order, each once.
std::vector<RemoteModel> assistantClaudeCodeModels(const AppSettings& settings);

// Starts one background task that probes every stale engine and stores the results; nothing when
// none is stale. Returns at once. `finished` runs on the main thread after the last engine (at
// once when none is stale). The services (their main queue is the settings' thread) outlive the
// task.
void refreshConnectorDiscoveryIfStale(AppSettings& settings, const ClaudeCodeServices& services,
                                      std::function<void()> finished = {});

// Probes one engine and stores what it found; `done` runs on the main thread afterwards, also
// when nothing was stored.
void discoverConnectors(const RemoteModel& model, AppSettings& settings,
                        const ClaudeCodeServices& services, std::function<void()> done);

const Logger& connectorDiscoveryLogger();

}  // namespace korvane
