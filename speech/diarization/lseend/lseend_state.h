#pragma once

// LSEENDState: the six recurrent state tensors of the LS-EEND model (encoder retention key/value
// and scale, encoder convolution cache, the output window, decoder retention key/value and
// scale), 64-byte aligned and zero at start. The model reads each under one input name and
// writes its successor under the matching output name, into the same array (output backings), so
// a prediction advances the state in place. Arrays are shared references: copy() makes new ones.
// No locking; the feature stream that owns the state guards it.

#include <array>
#include <memory>
#include <string_view>

#include "core/result.h"
#include "platform/ml/multi_array.h"
#include "speech/diarization/lseend/lseend_metadata.h"

namespace korvane::speech {

struct LSEENDState {
    std::shared_ptr<platform::ml::MultiArray> encRetKv;
    std::shared_ptr<platform::ml::MultiArray> encRetScale;
    std::shared_ptr<platform::ml::MultiArray> encConvCache;
    std::shared_ptr<platform::ml::MultiArray> cnnWindow;
    std::shared_ptr<platform::ml::MultiArray> decRetKv;
    std::shared_ptr<platform::ml::MultiArray> decRetScale;

    struct Tensor {
        std::string_view input;
        std::string_view output;
        std::shared_ptr<platform::ml::MultiArray> LSEENDState::*array;
    };
    // Input and output names in the order of the fields.
    static const std::array<Tensor, 6>& tensors();

    // A zero state of the metadata's shapes; allocation failures pass through.
    static Result<LSEENDState> make(const LSEENDMetadata& metadata);
    // Six new arrays holding the same contents.
    Result<LSEENDState> copy() const;
    // This state's contents into `other`'s arrays (of the same shapes).
    void copyInto(LSEENDState& other) const;
    void reset();
};

}  // namespace korvane::speech
