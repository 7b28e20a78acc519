// QuorrelManager's encode step and its int32 arrays: texts become byte ids (byte + 1, 0 empty).

#include <cstring>

#include "platform/ml/multi_array.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/asr/quorrel/quorrel_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// Writes the first min(size, length) bytes of `text` as ids at `into`; true when it was longer.
bool quorrelWriteByteIds(std::string_view text, std::int64_t length, std::int32_t* into) {
    const auto kept = std::min<std::int64_t>(static_cast<std::int64_t>(text.size()), length);
    for (std::int64_t i = 0; i < kept; ++i)
        into[i] = static_cast<std::int32_t>(static_cast<unsigned char>(text[i])) + 1;
    return static_cast<std::int64_t>(text.size()) > length;
}

}  // namespace

Result<QuorrelEncodedInput> QuorrelManager::encode(std::string_view context,
                                                   const std::vector<std::string>& options) {
    if (context.empty())
        return fail(QuorrelError::emptyContext().toError());
    const auto count = static_cast<std::int64_t>(options.size());
    if (count < minOptions || count > maxOptions)
        return fail(QuorrelError::invalidOptionCount(count).toError());

    QuorrelEncodedInput encoded;
    encoded.contextIds.assign(contextLength, 0);
    encoded.optionIds.assign(maxOptions * optionLength, 0);
    encoded.optionMask.assign(maxOptions, 0);
    encoded.contextWasTruncated =
        quorrelWriteByteIds(context, contextLength, encoded.contextIds.data());
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string& option = options[static_cast<std::size_t>(i)];
        if (option.empty())
            return fail(QuorrelError::emptyOption(i).toError());
        if (quorrelWriteByteIds(option, optionLength, encoded.optionIds.data() + i * optionLength))
            encoded.truncatedOptionIndices.push_back(i);
        encoded.optionMask[static_cast<std::size_t>(i)] = 1;
    }
    return encoded;
}

Result<std::shared_ptr<ml::MultiArray>> QuorrelManager::makeInt32Array(
    std::span<const std::int32_t> values, std::vector<std::int64_t> shape) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Int32,
                                        std::nullopt, ml::InitialContents::Uninitialized);
    if (!array)
        return fail(array.error());
    if ((*array)->count() != static_cast<std::int64_t>(values.size()))
        return fail(std::string(ml::kInvalidShapeError),
                    "The values do not fill an int32 array of that shape");
    if (!values.empty())
        std::memcpy((*array)->data(), values.data(), values.size_bytes());
    return std::move(array).value();
}

}  // namespace korvane::speech
