#include "dictation/llama_polish_engine.h"

#include "core/logger.h"
#include "core/serial_queue.h"

namespace korvane {

LlamaPolishEngine& LlamaPolishEngine::shared() {
    static auto* queue = new SerialQueue("app.korvane.llama-polish");
    static auto* engine = new LlamaPolishEngine(*queue);
    return *engine;
}

LlamaPolishEngine::LlamaPolishEngine(Executor& executor) : executor_(executor) {}

void LlamaPolishEngine::unload(std::function<void()> released) {
    executor_.post([this, released = std::move(released)] {
        if (loadedModelKey_) {
            static const Logger log("app.korvane", "LlamaPolishEngine");
            log.info("Unloading the local polish model");
        }
        session_.reset();
        loadedModelKey_.reset();
        if (released)
            released();
    });
}

void LlamaPolishEngine::setLoadedModelForTest(std::string key) {
    loadedModelKey_ = std::move(key);
}

}  // namespace korvane
