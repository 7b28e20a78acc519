#pragma once

// ModelState: the state buffers of one stream through a stateful model (for example a decoder's
// recurrent memory). Model::makeState() makes one with every declared buffer zero-filled; each
// prediction given the state reads and updates it in place, so it carries over from one call to
// the next, and separate states are independent. Predictions sharing one state are serialised by
// the state's own lock. A stateless model gives an empty state, which predictions accept.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_description.h"
#include "platform/ml/multi_array.h"

namespace korvane::platform::ml {

class ModelState {
public:
    using Buffers = std::map<std::string, std::shared_ptr<MultiArray>, std::less<>>;

    // Zero-filled buffers for the state features of `description`; fails when a buffer cannot be
    // made (a state without a known shape or element type is a damaged description).
    static Result<std::shared_ptr<ModelState>> make(const ModelDescription& description);

    ModelState(const ModelState&) = delete;
    ModelState& operator=(const ModelState&) = delete;

    // Runs `body` with the buffer of that name under the state's lock (to read or set it between
    // predictions); false when there is no such buffer.
    bool withMultiArray(std::string_view name, const std::function<void(MultiArray&)>& body);

    // Runs `body` with every buffer under the state's lock; the backends use it during a
    // prediction.
    template <class Body>
    auto withBuffers(Body&& body) {
        std::lock_guard lock(mutex_);
        return body(buffers_);
    }

private:
    explicit ModelState(Buffers buffers) : buffers_(std::move(buffers)) {}

    std::mutex mutex_;
    Buffers buffers_;
};

}  // namespace korvane::platform::ml
