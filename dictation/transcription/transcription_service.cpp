#include "dictation/transcription/transcription_service.h"

#include <map>
#include <utility>

#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/transcription/nemotron_transcriber.h"
#include "dictation/transcription/parakeet_transcriber.h"
#include "dictation/transcription/pocketsphinx_transcriber.h"
#include "dictation/transcription/sense_voice_transcriber.h"
#include "dictation/transcription/speech_locale.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"

namespace korvane {

TranscriptionService& TranscriptionService::shared() {
    return ProgramInstance<TranscriptionService>::get("TranscriptionService::shared()");
}

TranscriptionServiceEnvironment TranscriptionService::programEnvironment(
    const platform::PlatformPorts& ports) {
    // The service's and every engine's transcribers' queues live for the whole process.
    auto* queue = new SerialQueue("app.korvane.transcription");
    auto* engineQueues = new std::map<ModelEngine, SerialQueue>;
    for (const ModelEngine engine : allModelEngines)
        engineQueues->try_emplace(engine,
                                  "app.korvane.transcriber." + std::string(rawValue(engine)));
    const std::filesystem::path applicationSupport = ports.paths.dataHome();
    platform::SpeechAnalyzer& analyzer = ports.speechAnalyzer;
    auto make = [applicationSupport,
                 &analyzer](ModelEngine engine) -> std::shared_ptr<Transcribing> {
        switch (engine) {
            case ModelEngine::parakeetUltra:
                return std::make_shared<ParakeetTranscriber>(
                    ParakeetEnvironment::standard(applicationSupport));
            case ModelEngine::senseVoiceInt8:
                return std::make_shared<SenseVoiceTranscriber>(
                    SenseVoiceEnvironment::standard(applicationSupport));
            case ModelEngine::nemotronMultilingual:
                return std::make_shared<NemotronTranscriber>(
                    NemotronEnvironment::standard(applicationSupport));
            case ModelEngine::pocketSphinx:
                break;
        }
        return std::make_shared<PocketSphinxTranscriber>(
            PocketSphinxEnvironment{analyzer, currentLocaleIdentifier});
    };
    return {*queue, ports.mainQueue, make,
            [engineQueues](ModelEngine engine) -> Executor& { return engineQueues->at(engine); }};
}

TranscriptionService::TranscriptionService(TranscriptionServiceEnvironment environment)
    : environment_(std::move(environment)) {}

template <class... Args, class F>
void TranscriptionService::reply(F callback, Args... args) {
    if (!callback)
        return;
    environment_.replyTo.post(
        [callback = std::move(callback), ... args = std::move(args)]() mutable {
            callback(std::move(args)...);
        });
}

template <class Work, class Then>
void TranscriptionService::runOn(const Held& held, Work work, Then then) {
    held.executor->post([this, transcriber = held.transcriber, work = std::move(work),
                         then = std::move(then)]() mutable {
        auto result = work(*transcriber);
        environment_.executor.post([then = std::move(then), result = std::move(result)]() mutable {
            then(std::move(result));
        });
    });
}

TranscriptionService::Held TranscriptionService::activeTranscriber(ModelEngine engine) {
    if (held_ && held_->engine == engine && held_->transcriber)
        return *held_;
    held_ = Held{engine, environment_.makeTranscriber(engine),
                 &environment_.transcriberExecutor(engine)};
    // A session of the released transcriber is dropped without being finished or cancelled.
    liveSession_.reset();
    log_.info("Active transcriber: {}", rawValue(engine));
    return *held_;
}

void TranscriptionService::prewarm(ModelEngine engine, std::function<void()> done) {
    environment_.executor.post([this, engine, done = std::move(done)]() mutable {
        runOn(
            activeTranscriber(engine),
            [](Transcribing& transcriber) { return transcriber.prewarm(); },
            [this, engine, done = std::move(done)](Result<void> result) mutable {
                if (result)
                    log_.info("Prewarmed {}", rawValue(engine));
                else
                    log_.error("Prewarm failed for {}: {}", rawValue(engine),
                               result.error().message);
                reply(std::move(done));
            });
    });
}

void TranscriptionService::transcribe(std::vector<float> samples, ModelEngine engine,
                                      std::string language,
                                      std::function<void(Result<std::string>)> done) {
    environment_.executor.post([this, samples = std::move(samples), engine,
                                language = std::move(language), done = std::move(done)]() mutable {
        runOn(
            activeTranscriber(engine),
            [samples = std::move(samples), language = std::move(language)](
                Transcribing& transcriber) { return transcriber.transcribe(samples, language); },
            [this, done = std::move(done)](Result<std::string> result) mutable {
                reply(std::move(done), std::move(result));
            });
    });
}

void TranscriptionService::startLiveSession(ModelEngine engine, LiveTextCallback onText,
                                            std::function<void(bool)> done) {
    environment_.executor.post(
        [this, engine, onText = std::move(onText), done = std::move(done)]() mutable {
            const Held held = activeTranscriber(engine);
            if (!held.transcriber->streaming()) {
                reply(std::move(done), false);
                return;
            }
            runOn(
                held,
                [onText = std::move(onText)](Transcribing& transcriber) mutable {
                    return transcriber.streaming()->startLiveSession(std::move(onText));
                },
                [this, held, done = std::move(done)](Result<void> result) mutable {
                    if (!result) {
                        log_.error("Live session failed to start: {}", result.error().message);
                        reply(std::move(done), false);
                        return;
                    }
                    if (!held_ || held_->transcriber != held.transcriber) {
                        // Released while it started (another engine, or reset): nobody can feed or
                        // finish it through the service any more, so it is cancelled, not kept.
                        runOn(
                            held,
                            [](Transcribing& transcriber) {
                                transcriber.streaming()->cancelLiveSession();
                                return 0;
                            },
                            [](int) {});
                        reply(std::move(done), false);
                        return;
                    }
                    liveSession_ = held;
                    reply(std::move(done), true);
                });
        });
}

void TranscriptionService::feedLive(std::vector<float> block, std::function<void()> fed) {
    environment_.executor.post([this, block = std::move(block), fed = std::move(fed)]() mutable {
        if (!liveSession_) {
            reply(std::move(fed));
            return;
        }
        runOn(
            *liveSession_,
            [block = std::move(block)](Transcribing& transcriber) {
                transcriber.streaming()->feed(block);
                return 0;
            },
            [this, fed = std::move(fed)](int) mutable { reply(std::move(fed)); });
    });
}

void TranscriptionService::finishLiveSession(
    std::function<void(Result<std::optional<std::string>>)> done) {
    environment_.executor.post([this, done = std::move(done)]() mutable {
        if (!liveSession_) {
            reply(std::move(done), Result<std::optional<std::string>>(std::nullopt));
            return;
        }
        const Held session = *std::exchange(liveSession_, std::nullopt);
        runOn(
            session,
            [](Transcribing& transcriber) { return transcriber.streaming()->finishLiveSession(); },
            [this, done = std::move(done)](Result<std::string> result) mutable {
                if (result)
                    reply(std::move(done), Result<std::optional<std::string>>(std::move(*result)));
                else
                    reply(std::move(done),
                          Result<std::optional<std::string>>(fail(result.error())));
            });
    });
}

void TranscriptionService::cancelLiveSession(std::function<void()> done) {
    environment_.executor.post([this, done = std::move(done)]() mutable {
        if (!liveSession_) {
            reply(std::move(done));
            return;
        }
        const Held session = *std::exchange(liveSession_, std::nullopt);
        runOn(
            session,
            [](Transcribing& transcriber) {
                transcriber.streaming()->cancelLiveSession();
                return 0;
            },
            [this, done = std::move(done)](int) mutable { reply(std::move(done)); });
    });
}

void TranscriptionService::reset(std::function<void()> done) {
    environment_.executor.post([this, done = std::move(done)]() mutable {
        held_.reset();
        liveSession_.reset();
        reply(std::move(done));
    });
}

}  // namespace korvane
