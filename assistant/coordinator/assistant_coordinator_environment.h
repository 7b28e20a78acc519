#pragma once

// AssistantCoordinatorEnvironment: everything an assistant coordinator works with, handed in at
// construction so that tests build it over sims and a store in a temporary folder, and the
// program over the platform ports and the shared services. References outlive the coordinator.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "settings/assistant/assistant_mode.h"

#include "core/time/clock.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class AssistantScreenshotStore;
class AssistantSessionStore;
class AssistantTranscriber;
class AudioCaptureEngine;
class CalendarStore;
class Clock;
class Logger;
class Scheduler;
class ScreenshotCaptureService;
class SpeechAssets;
struct SessionTitlingJob;
class SystemAudioTapEngine;
class TextPolishEngine;

namespace platform {
class AudioDevices;
}  // namespace platform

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
    // Capture: the audio devices (the microphone by its UID, whether the output plays aloud).
    platform::AudioDevices& audioDevices;
    // Capture: whether the microphone may be used, asking the user when not decided yet; the
    // answer comes on the main queue. Empty: always allowed.
    std::function<void(std::function<void(bool granted)>)> requestMicrophoneAccess;
    // Capture: the speech locales and their assets.
    SpeechAssets& speechAssets;
    // Capture: makes one live transcriber of `languageCode` logging to `log`, on a serial executor
    // of its own that it keeps (and drains) for as long as the transcriber lives.
    std::function<std::shared_ptr<AssistantTranscriber>(const std::string& languageCode,
                                                        const Logger& log)>
        makeTranscriber;
    // Capture: the clock the echo hold-off reads on the audio threads; null: the monotonic clock.
    const Clock* mediaClock = nullptr;
    // The display name of the engine that serves a mode, stored as the model of each answer.
    // Empty: answers carry no model name.
    std::function<std::string(AssistantMode)> engineName{};
    // Starts the titling job of a saved session (title, summary and suggested label from the
    // engine, stored in the session store) and calls `finished` on the main queue when it ends,
    // whatever the outcome. Empty: sessions are not titled.
    std::function<void(const SessionTitlingJob& job, std::function<void()> finished)>
        titleSession{};

    // Makes the engine of an engine choice ("builtin", "remote:" and a model id) for one run with
    // a time limit, as the engine factory does. Empty, or no engine: the run fails as not
    // configured.
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;

    // The calendars a finished meeting recording is matched against.
    CalendarStore& calendar;
    // Grabs the screen or the front window for a conversation's pictures.
    const ScreenshotCaptureService& screenCapture;
};

}  // namespace korvane
