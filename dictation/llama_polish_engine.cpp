#include "dictation/llama_polish_engine.h"

#include <unicode/utf8.h>

#include "core/logger.h"
#include "core/serial_queue.h"

namespace korvane {
namespace {

const Logger& logger() {
    static const Logger log("app.korvane", "PolishEngine");
    return log;
}

// Quarter tokens of one message, so the sum stays exact until it is rounded up.
std::size_t quarterTokens(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::size_t quarters = 0;
    for (int32_t index = 0; index < length;) {
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
        const bool cjk =
            (scalar >= 0x2E80 && scalar <= 0x9FFF) || (scalar >= 0xF900 && scalar <= 0xFAFF) ||
            (scalar >= 0xAC00 && scalar <= 0xD7AF) || (scalar >= 0x1100 && scalar <= 0x11FF) ||
            (scalar >= 0xFF00 && scalar <= 0xFFEF);
        if (cjk) {
            quarters += 4;
        } else if (scalar > 0xFFFF) {
            quarters += 6;
        } else if (scalar >= 0x0370 && !(scalar >= 0x2000 && scalar <= 0x206F)) {
            quarters += 2;
        } else {
            quarters += 1;
        }
    }
    return quarters;
}

}  // namespace

std::size_t estimatedChatTokens(const ChatMessages& messages) {
    const auto tokens = [](const std::string& message) {
        return (quarterTokens(message) + 3) / 4 + 8;
    };
    return tokens(messages.system) + tokens(messages.user);
}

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

void LlamaPolishEngine::generate(std::string systemPrompt, std::string input, Reply reply) {
    (void)systemPrompt;
    (void)input;
    executor_.post([reply = std::move(reply)] {
        logger().info("No on-device model can be loaded yet");
        reply(std::nullopt);
    });
}

void LlamaPolishEngine::generate(ChatMessages messages, Reply reply) {
    if (estimatedChatTokens(messages) > kLocalChatTokenBudget) {
        executor_.post([reply = std::move(reply)] { reply(std::nullopt); });
        return;
    }
    executor_.post([reply = std::move(reply)] {
        logger().info("No on-device model can be loaded yet");
        reply(std::nullopt);
    });
}

void LlamaPolishEngine::setLoadedModelForTest(std::string key) {
    loadedModelKey_ = std::move(key);
}

}  // namespace korvane
