#pragma once

// The collaborators of one AssistantCoordinator, shared by the files of the coordinator's face.
// They are made in the order below, each over the ones before it and over the face's observable
// fields and environment, and go in reverse order, so each outlives those built over it; the audio
// pipeline stops its audio threads before the transcript and the mute they call into go.
//
// Main thread.

#include <memory>

#include "assistant/coordinator/answering/answer_editor.h"
#include "assistant/coordinator/answering/answer_engine_runner.h"
#include "assistant/coordinator/answering/generation_runs.h"
#include "assistant/coordinator/answering/question_answering.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/coordinator/capture/live_capture.h"
#include "assistant/coordinator/capture/live_transcript.h"
#include "assistant/coordinator/capture/microphone_mute.h"
#include "assistant/coordinator/conversations/conversation_lifecycle.h"
#include "assistant/coordinator/conversations/conversation_pictures.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/conversations/saved_session_opener.h"
#include "assistant/coordinator/labelling/session_labeller.h"
#include "assistant/coordinator/meetings/meeting_setup_editor.h"
#include "assistant/coordinator/meetings/meeting_write_ups.h"
#include "assistant/coordinator/meetings/notes_format_choice.h"

namespace korvane {

struct AssistantCoordinator::Collaborators {
    // Builds every collaborator over the face, whose fields are all made and whose mode is set.
    explicit Collaborators(AssistantCoordinator& face);
    Collaborators(const Collaborators&) = delete;
    Collaborators& operator=(const Collaborators&) = delete;

    std::unique_ptr<ConversationWorkspaces> workspaces;
    std::unique_ptr<ConversationSaver> saver;
    std::unique_ptr<SessionLabeller> labeller;
    std::unique_ptr<GenerationRuns> runs;
    std::unique_ptr<AnswerEngineRunner> runner;
    std::unique_ptr<QuestionAnswering> answering;
    std::unique_ptr<AnswerEditor> editor;
    std::unique_ptr<MeetingSetupEditor> meetingSetupEditor;
    std::unique_ptr<NotesFormatChoice> notesFormat;
    std::unique_ptr<MeetingWriteUps> writeUps;
    std::unique_ptr<MicrophoneMute> microphoneMute;
    std::unique_ptr<LiveTranscript> transcript;
    std::unique_ptr<LiveAudioPipeline> pipeline;
    std::unique_ptr<ConversationLifecycle> lifecycle;
    std::unique_ptr<LiveCapture> capture;
    std::unique_ptr<ConversationPictures> pictures;
    std::unique_ptr<SavedSessionOpener> opener;
};

}  // namespace korvane
