#pragma once

// Running out of memory during a recognition: a container or `new` that cannot allocate throws
// std::bad_alloc, which would end the process if it left the recogniser (or a worker thread). The
// recogniser's entry points and the chunk workers run their work through failingWhenOutOfMemory,
// so the allocation fails that recognition with an error instead. (Model arrays report a failed
// allocation as an error of their own and need no catching.)

#include <new>

#include "core/result.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech::internal {

inline Error outOfMemoryError() {
    return ASRError::processingFailed("Out of memory while recognizing speech.").toError();
}

// `step()`'s result, or outOfMemoryError() when it threw std::bad_alloc. `step` returns a Result.
template <class Step>
auto failingWhenOutOfMemory(Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return fail(outOfMemoryError());
    }
}

}  // namespace korvane::speech::internal
