#pragma once

// The dictation families of the program's composition root (app/root/program_root.h): dictation's
// stores and services (the transcription service, the speech-model manager with its queues, the
// vocabulary, the history, the recorder, the indicator, the text injector with its insertion and
// the selection reader), and the dictation coordinator over them with the caret reader,
// registered under their accessors. Included only by the root's own files. Main thread.

#include <memory>

#include "app/root/program_root.h"
#include "core/program_instance.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/history/history_reinsertion.h"
#include "dictation/history/history_store.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/injection/injected_text_insertion.h"
#include "dictation/injection/text_injector.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/selection/selection_service.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/speech_models/speech_model_queues.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/linux/audio/named_sounds_pulse.h"

namespace korvane::app {

struct ProgramRoot::Dictation {
    Dictation(const platform::PlatformPorts& ports, AppSettings& settings, ProgramRoot& root);

    TranscriptionService transcription;
    ProgramInstance<TranscriptionService>::Registration transcriptionAccessor{
        transcription, "TranscriptionService::shared()"};
    // The speech-model manager's file work and downloads, which it outlives at the end of the
    // program only once finishBackgroundWork() has waited for them.
    SpeechModelQueues speechModelQueues;
    ModelManager speechModels;
    ProgramInstance<ModelManager>::Registration speechModelsAccessor{speechModels,
                                                                     "ModelManager::shared()"};
    VocabularyStore vocabulary;
    ProgramInstance<VocabularyStore>::Registration vocabularyAccessor{vocabulary,
                                                                      "VocabularyStore::shared()"};
    HistoryStore history;
    ProgramInstance<HistoryStore>::Registration historyAccessor{history, "HistoryStore::shared()"};
    AudioRecorder recorder;
    ProgramInstance<AudioRecorder>::Registration recorderAccessor{recorder,
                                                                  "AudioRecorder::shared()"};
    DictationIndicator indicator;
    ProgramInstance<DictationIndicator>::Registration indicatorAccessor{
        indicator, "DictationIndicator::shared()"};
    dictation::TextInjector injector;
    // Into the program's own focused text item, else as keys into the focused window.
    dictation::InjectedTextInsertion insertion;
    dictation::SelectionService selection;
};

// The dictation coordinator over dictation's services, the usage statistics and the text engines,
// typing through the program's insertion: every dictation shortcut enters through its hot-key
// manager (dictation/hotkeys/hot_key_manager.h), whose dictation bindings DictationHotKeys turns
// into actions; the recording session hands what it recorded to the finish pipeline, which puts
// the text at the caret through the insertion.
struct ProgramRoot::Recording {
    Recording(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
              std::weak_ptr<ProgramWindows> windows, AppSettings& settings, Dictation& dictation,
              Usage& usage, TextEngines& textEngines, NotificationCenter& notifications,
              ProgramRoot& root);

    // The ports, dictation's services, the statistics and the notifications; the speech model a
    // stored id names and whether it and the text engines can run; the front application; the
    // clean-up, translation, correction and spoken edit passes; the reading of the selection;
    // the reminders a spoken reminder is added to.
    RecordingCoordinatorEnvironment environment(const platform::PlatformPorts& ports,
                                                AppSettings& settings, Dictation& dictation,
                                                Usage& usage, TextEngines& textEngines,
                                                NotificationCenter& notifications,
                                                RemindersService& reminders,
                                                ShortcutTargets targets, MakeHudPanel makeHudPanel);

    // The sound theme's sounds, played as a dictation recording starts and stops.
    platform::NamedSoundsPulse themeSounds;
    // The caret's surroundings in the focused text, for the seam rules.
    CaretReader caretReader;
    RecordingCoordinator coordinator;
    ProgramInstance<RecordingCoordinator>::Registration coordinatorAccessor{
        coordinator, "RecordingCoordinator::shared()"};
    // The history page's re-insert, over the same caret reading and insertion as a dictation.
    HistoryReinsertion historyReinsertion;
    ProgramInstance<HistoryReinsertion>::Registration historyReinsertionAccessor{
        historyReinsertion, "HistoryReinsertion::shared()"};
};

}  // namespace korvane::app
