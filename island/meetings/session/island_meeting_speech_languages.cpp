#include "island/meetings/session/island_meeting_speech_languages.h"

#include <utility>

#include "assistant/speech/speech_assets.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/serial_queue.h"

namespace korvane {

LoadSpeechLanguages speechLanguagesOffMainThread(const SpeechAssets& assets, Executor& worker,
                                                 Executor& mainQueue) {
    return [&assets, &worker, &mainQueue](
               const std::string& code,
               std::function<void(std::vector<TranslationLanguage>)> done) {
        worker.post([&assets, &mainQueue, code, done = std::move(done)]() mutable {
            auto languages = assets.supportedSpeechLanguages(code);
            mainQueue.post([done = std::move(done), languages = std::move(languages)]() mutable {
                done(std::move(languages));
            });
        });
    };
}

}  // namespace korvane
