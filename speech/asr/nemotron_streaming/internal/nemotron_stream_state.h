#pragma once

// The English Nemotron engine's streaming state, carried from chunk to chunk: the encoder's three
// caches, the mel tail of the previous chunk, the decoder's recurrent state and last token. A
// chunk that decoded replaces it whole; a failed chunk leaves it as it was.

#include <cstdint>
#include <memory>

#include "platform/ml/multi_array.h"
#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"

namespace korvane::speech {

struct StreamingNemotronAsrManager::StreamState {
    std::shared_ptr<platform::ml::MultiArray> cacheChannel;
    std::shared_ptr<platform::ml::MultiArray> cacheTime;
    std::shared_ptr<platform::ml::MultiArray> cacheLen;
    std::shared_ptr<platform::ml::MultiArray> melCache;
    std::shared_ptr<platform::ml::MultiArray> hState;
    std::shared_ptr<platform::ml::MultiArray> cState;
    std::int32_t lastToken = 1024;
    // The mel window's array, written again while nobody else holds it.
    std::shared_ptr<platform::ml::MultiArray> windowSlot;
    std::shared_ptr<platform::ml::MultiArray> melCacheSlot;
};

}  // namespace korvane::speech
