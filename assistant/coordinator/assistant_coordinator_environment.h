#pragma once

// AssistantCoordinatorEnvironment: everything an assistant coordinator works with, handed in at
// construction so that tests build it over sims and a store in a temporary folder, and the
// program over the platform ports and the shared services. References outlive the coordinator.

#include <functional>
#include <memory>
#include <string>

#include "settings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class AssistantScreenshotStore;
class AssistantSessionStore;
class AudioCaptureEngine;
class Scheduler;
class SystemAudioTapEngine;

struct AssistantCoordinatorEnvironment {
    // The main thread's queue; its clock dates lines, answers and sessions.
    Scheduler& mainQueue;
    AppSettings& settings;
    AssistantSessionStore& sessions;
    AssistantScreenshotStore& screenshots;
    // Make the coordinator's own microphone engine and system-audio tap, once, at construction.
    std::function<std::unique_ptr<AudioCaptureEngine>()> makeMicrophone;
    std::function<std::unique_ptr<SystemAudioTapEngine>()> makeSystemTap;
    // Asks the engine what kind of session a transcript excerpt is; always answers a concrete
    // format, meeting when the engine fails, on the main queue. Empty: every session is a meeting.
    std::function<void(std::string excerpt, std::function<void(AssistantNotesFormat)> done)>
        classifyNotesFormat;
};

}  // namespace korvane
