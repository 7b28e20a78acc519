#include "speech/tts/g2p/testing/tiny_g2p_models.h"

#include <nlohmann/json.hpp>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/loopback_hub.h"

namespace korvane::speech::testing {

namespace {

using platform::testing::addCompiledProgramFiles;

constexpr int kTinyG2PVocabulary = 30;

std::string letterPhoneme(char letter) {
    switch (letter) {
        case 'a':
            return "\u00E6";
        case 'e':
            return "\u0259";
        case 'i':
            return "\u026A";
        case 'o':
            return "O";
        default:
            return std::string(1, letter);
    }
}

std::string vocabulary() {
    nlohmann::json graphemes = nlohmann::json::object();
    nlohmann::json phonemes = nlohmann::json::object();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const int id = 4 + (letter - 'a');
        graphemes[std::string(1, letter)] = id;
        phonemes[std::to_string(id)] = letterPhoneme(letter);
    }
    // A key of two characters can never match and is ignored.
    graphemes["ch"] = 99;
    return nlohmann::json{{"grapheme_to_id", graphemes},
                          {"id_to_phoneme", phonemes},
                          {"bos_token_id", 1},
                          {"eos_token_id", 2},
                          {"unk_token_id", 3}}
        .dump();
}

std::string encoder() {
    return "program(1.3)\n{\n    func main<ios18>(tensor<int32, [1, ?]> input_ids) {\n"
           "        tensor<fp32, [1, ?, " +
           std::to_string(kTinyG2PVocabulary) +
           "]> encoder_hidden_states = one_hot(indices = input_ids, one_hot_vector_size = int32(" +
           std::to_string(kTinyG2PVocabulary) +
           "), axis = int32(-1), on_value = fp32(1.0), off_value = fp32(0.0))[name = "
           "string(\"encoder_hidden_states\")];\n"
           "    } -> (encoder_hidden_states);\n}\n";
}

std::string decoder() {
    const std::string v = std::to_string(kTinyG2PVocabulary);
    return "program(1.3)\n{\n    func main<ios18>(tensor<int32, [1, ?]> decoder_input_ids, "
           "tensor<fp32, [1, ?, " +
           v +
           "]> encoder_hidden_states, tensor<int32, [1, ?]> position_ids, "
           "tensor<fp32, [1, ?, ?]> causal_mask) {\n"
           "        tensor<int32, [?]> positions = squeeze(x = position_ids, axes = "
           "tensor<int32, [1]>([0]))[name = string(\"positions\")];\n"
           "        tensor<int32, [?]> next = sub(x = positions, y = int32(1))[name = "
           "string(\"next\")];\n"
           "        tensor<fp32, [1, ?, " +
           v +
           "]> logits = gather(x = encoder_hidden_states, indices = next, axis = int32(1))[name "
           "= string(\"logits\")];\n"
           "    } -> (logits);\n}\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> tinyG2PAssets() {
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("g2p_vocab.json", vocabulary());
    addCompiledProgramFiles(files, "G2PEncoder.mlmodelc", encoder());
    addCompiledProgramFiles(files, "G2PDecoder.mlmodelc", decoder());
    return files;
}

void writeTinyG2PAssets(const std::filesystem::path& kokoroFolder) {
    for (const auto& [path, content] : tinyG2PAssets())
        platform::testing::writeBytes(kokoroFolder / path, content);
}

void publishTinyG2PAssets(LoopbackHub& hub) {
    for (const auto& [path, content] : tinyG2PAssets())
        hub.put("Tamberforge/kokoro-82m-coreml", path, content);
}

std::string tinyG2PPronunciation(const std::string& word) {
    std::string out;
    for (const char letter : word) {
        if (letter >= 'a' && letter <= 'z')
            out += letterPhoneme(letter);
    }
    return out;
}

}  // namespace korvane::speech::testing
