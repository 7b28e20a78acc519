#pragma once

// The assistant's families of the program's composition root (app/root/program_root.h): what the
// assistant and the island draw and hear with (the screen capture of conversations' pictures, the
// diagram renderer, the speech assets and the loader of the speech languages), and the assistant
// itself (its picture and session stores with their queues, the jobs on saved sessions and the
// coordinators of the panel, the chat and the meetings), registered under their accessors.
// Included only by the root's own files. Main thread.

#include "app/root/program_root.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/speech_assets.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "island/meetings/session/island_meeting_speech_languages.h"

namespace korvane::app {

struct ProgramRoot::Media {
    Media(const platform::PlatformPorts& ports, AppSettings& settings);

    SerialQueue screenshotRendering{"AssistantScreenshots.render"};
    ScreenshotCaptureService screenCapture;
    MermaidRenderer diagrams;
    ProgramInstance<MermaidRenderer>::Registration diagramsAccessor{diagrams,
                                                                    "MermaidRenderer::shared()"};
    SerialQueue speechAssetInstaller{"app.korvane.assistant.speech-assets"};
    SpeechAssets speechAssets;
    SerialQueue speechLanguageReader{"app.korvane.island.speech-languages"};
    const LoadSpeechLanguages speechLanguages;
};

struct ProgramRoot::Assistant {
    Assistant(const platform::PlatformPorts& ports, AppSettings& settings, CalendarStore& calendar,
              Media& media, PolishEngineFactory& engines, AudioRecorder& recorder);

    SerialQueue screenshotDecoding{"AssistantScreenshots.decode"};
    AssistantScreenshotStore screenshots;
    ProgramInstance<AssistantScreenshotStore>::Registration screenshotsAccessor{
        screenshots, "AssistantScreenshotStore::shared()"};
    // The saved sessions' archive writes, in order, off the main thread.
    SerialQueue archiveWriting{"app.korvane.assistant-archive"};
    AssistantSessionStore sessions;
    ProgramInstance<AssistantSessionStore>::Registration sessionsAccessor{
        sessions, "AssistantSessionStore::shared()"};
    // The one-shot jobs on saved sessions (titling, notes format) and the engine names of answers.
    AssistantService service;
    SessionJobsEnvironment jobs;
    AssistantCoordinator panel;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::panel>::Registration
        panelAccessor{panel, "AssistantCoordinator::panel()"};
    AssistantCoordinator chat;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::chat>::Registration
        chatAccessor{chat, "AssistantCoordinator::chat()"};
    AssistantCoordinator meetings;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::meetings>::Registration
        meetingsAccessor{meetings, "AssistantCoordinator::meetings()"};
};

}  // namespace korvane::app
