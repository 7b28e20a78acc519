#include "speech/tts/g2p/testing/tiny_multilingual_g2p_models.h"

#include <string>

#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace {

void writeMultilingualFolder(const std::filesystem::path& folder, const std::string& program) {
    platform::testing::writeBytes(folder / "coremldata.bin", std::string(32, '\x01'));
    platform::testing::writeBytes(folder / "metadata.json",
                                  platform::testing::metadataFor(std::nullopt).dump());
    platform::testing::writeBytes(folder / "model.mil", program);
}

// One-hot rows of the prompt's ids with the end id appended.
constexpr const char* kEncoder = R"(program(1.3)
{
    func main<ios18>(tensor<int32, [1, ?]> input_ids, tensor<int32, [1, ?]> attention_mask) {
        tensor<int32, [1, 1]> eos = fill(shape = tensor<int32, [2]>([1, 1]), value = int32(1))[name = string("eos")];
        tensor<int32, [1, ?]> framed = concat(values = (input_ids, eos), axis = int32(1), interleave = bool(false))[name = string("framed")];
        tensor<fp32, [1, ?, 259]> last_hidden_state = one_hot(indices = framed, one_hot_vector_size = int32(259), axis = int32(-1), on_value = fp32(1.0), off_value = fp32(0.0))[name = string("last_hidden_state")];
    } -> (last_hidden_state);
}
)";

// The rows at positions 7 to 7 + m - 1: the last one is the prompt byte of this step.
constexpr const char* kDecoder = R"(program(1.3)
{
    func main<ios18>(tensor<int32, [1, ?]> decoder_input_ids, tensor<fp32, [1, ?, 259]> encoder_hidden_states, tensor<int32, [1, ?]> encoder_attention_mask) {
        tensor<int32, [2]> dims = shape(x = decoder_input_ids)[name = string("dims")];
        tensor<int32, [1]> steps = slice_by_index(x = dims, begin = tensor<int32, [1]>([1]), end = tensor<int32, [1]>([2]))[name = string("steps")];
        int32 m = squeeze(x = steps)[name = string("m")];
        int32 last = add(x = m, y = int32(7))[name = string("last")];
        tensor<int32, [?]> rows = range_1d(start = int32(7), end = last, step = int32(1))[name = string("rows")];
        tensor<fp32, [1, ?, 259]> logits = gather(x = encoder_hidden_states, indices = rows, axis = int32(1))[name = string("logits")];
    } -> (logits);
}
)";

}  // namespace

void writeTinyMultilingualG2PModels(const std::filesystem::path& kokoroFolder) {
    writeMultilingualFolder(kokoroFolder / "MultilingualG2PEncoder.mlmodelc", kEncoder);
    writeMultilingualFolder(kokoroFolder / "MultilingualG2PDecoder.mlmodelc", kDecoder);
}

}  // namespace korvane::speech::testing
