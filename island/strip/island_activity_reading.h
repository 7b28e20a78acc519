#pragma once

// Reading the island's activity: the services' published values and the island settings that
// decide the compact strip and the peek card, gathered into one IslandActivity. The presentation
// engine reads it whenever it needs a strip or a peek, so it always reflects the services as they
// stand. Main thread (the services' values belong to it).

#include <functional>
#include <vector>

#include "core/observable.h"
#include "island/strip/island_activity.h"

namespace korvane {

class AppSettings;
class ColorPickerService;
class DictationIndicator;
class DownloadsService;
class IslandAssistantGlance;
class KeyboardLockService;
class MeetingSoonService;
class MicrophoneService;
class NowPlayingService;
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class TimerService;
struct IslandServices;

// The services and settings the activity is read from; each outlives the record.
struct IslandActivitySources {
    const AppSettings& settings;
    const DictationIndicator& dictation;
    const ScreenRecordingService& recorder;
    const KeyboardLockService& keyboardLock;
    const TimerService& timer;
    const ScreenshotService& screenshot;
    const ColorPickerService& colorPicker;
    const IslandAssistantGlance& assistant;
    const MicrophoneService& microphone;
    const StopwatchService& stopwatch;
    const MeetingSoonService& meetingSoon;
    const NowPlayingService& nowPlaying;
    const DownloadsService& downloads;
};

IslandActivity readIslandActivity(const IslandActivitySources& sources);

// The sources of the island's services.
IslandActivitySources islandActivitySourcesOf(const IslandServices& services);

// Calls `changed` after every change of a value readIslandActivity reads, and of the island
// position setting (the free position shows no strip); the subscriptions end the watch.
std::vector<Subscription> watchIslandActivity(const IslandServices& services,
                                              const std::function<void()>& changed);

}  // namespace korvane
