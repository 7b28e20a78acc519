#include "island/meetings/island_meeting_speech_languages.h"

#include <utility>

#include "assistant/speech/shared_speech_assets.h"
#include "assistant/speech/speech_assets.h"
#include "core/executor.h"
#include "core/serial_queue.h"
#include "platform/platform_ports.h"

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

const LoadSpeechLanguages& sharedSpeechLanguages() {
    static SerialQueue reader("app.korvane.island.speech-languages");
    static const LoadSpeechLanguages load = speechLanguagesOffMainThread(
        sharedSpeechAssets(), reader, platform::platformPorts().mainQueue);
    return load;
}

}  // namespace korvane
