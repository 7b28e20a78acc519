#include "dictation/engines/local/testing/tiny_gguf_model.h"

#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace korvane::testing {
namespace {

constexpr std::uint32_t kEmbedding = 64;
constexpr std::uint32_t kLayers = 2;
constexpr std::uint32_t kHeads = 4;
constexpr std::uint32_t kFeedForward = 128;
constexpr std::uint64_t kAlignment = 32;
// How strongly a token's class stands in its embedding and in the output rows, against the
// layers' random weights (about 0.01).
constexpr float kClassWeight = 4.0F;
constexpr float kNoise = 0.02F;

enum class ValueType : std::uint32_t {
    uint32 = 4,
    int32 = 5,
    float32 = 6,
    boolean = 7,
    string = 8,
    array = 9
};
enum class TokenType : std::int32_t { normal = 1, unknown = 2, control = 3, byte = 6 };

constexpr std::int32_t kEndToken = 2;

struct Vocabulary {
    std::vector<std::string> tokens;
    std::vector<float> scores;
    std::vector<std::int32_t> types;

    void add(std::string text, TokenType type, float score = 0.0F) {
        tokens.push_back(std::move(text));
        types.push_back(static_cast<std::int32_t>(type));
        scores.push_back(score);
    }
    std::int32_t find(const std::string& text) const {
        for (std::size_t index = 0; index < tokens.size(); ++index)
            if (tokens[index] == text &&
                types[index] == static_cast<std::int32_t>(TokenType::normal))
                return static_cast<std::int32_t>(index);
        throw std::runtime_error("no token for " + text);
    }
};

Vocabulary vocabulary() {
    Vocabulary vocab;
    vocab.add("<unk>", TokenType::unknown);
    vocab.add("<s>", TokenType::control);
    vocab.add("</s>", TokenType::control);
    vocab.add("<|im_start|>", TokenType::control);
    vocab.add("<|im_end|>", TokenType::control);
    constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    for (int byte = 0; byte < 256; ++byte)
        vocab.add(std::string("<0x") + hex[byte >> 4] + hex[byte & 15] + ">", TokenType::byte,
                  -1000.0F);
    vocab.add("\xE2\x96\x81", TokenType::normal, -1.0F);  // the SentencePiece space, U+2581
    for (char character = 0x21; character < 0x7F; ++character)
        vocab.add(std::string(1, character), TokenType::normal, -1.0F);
    return vocab;
}

struct Tensor {
    std::string name;
    std::vector<std::uint64_t> shape;  // innermost dimension first, as GGUF stores it
    std::vector<float> values;
};

class Writer {
public:
    explicit Writer(std::ofstream& stream) : stream_(stream) {}

    template <typename T>
    void raw(const T& value) {
        stream_.write(reinterpret_cast<const char*>(&value), sizeof(T));
        written_ += sizeof(T);
    }
    void text(const std::string& value) {
        raw(static_cast<std::uint64_t>(value.size()));
        stream_.write(value.data(), static_cast<std::streamsize>(value.size()));
        written_ += value.size();
    }
    void key(const std::string& name, ValueType type) {
        text(name);
        raw(static_cast<std::uint32_t>(type));
    }
    void pad() {
        while (written_ % kAlignment != 0)
            raw(std::uint8_t{0});
    }
    template <typename T>
    void array(const std::string& name, ValueType elementType, const std::vector<T>& values) {
        key(name, ValueType::array);
        raw(static_cast<std::uint32_t>(elementType));
        raw(static_cast<std::uint64_t>(values.size()));
        for (const auto& value : values) {
            if constexpr (std::is_same_v<T, std::string>)
                text(value);
            else
                raw(value);
        }
    }

private:
    std::ofstream& stream_;
    std::uint64_t written_ = 0;
};

std::uint64_t paddedSize(std::uint64_t bytes) {
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

void writeTinyGgufModel(const std::filesystem::path& file, const TinyGgufModel& model) {
    const auto vocab = vocabulary();
    const auto vocabSize = static_cast<std::uint32_t>(vocab.tokens.size());
    if (model.reply.empty() || model.reply.size() + 1 > kEmbedding)
        throw std::runtime_error("the reply must have 1 to 63 characters");

    // Classes: 0 for every token outside the reply, i + 1 for reply[i]. Each class is one axis of
    // the residual stream; the output row of a token adds the axes of the classes it follows.
    std::vector<std::int32_t> classOf(vocabSize, 0);
    std::vector<std::int32_t> replyTokens;
    for (std::size_t index = 0; index < model.reply.size(); ++index) {
        const auto token = vocab.find(std::string(1, model.reply[index]));
        if (classOf[static_cast<std::size_t>(token)] != 0)
            throw std::runtime_error("the reply repeats a character");
        classOf[static_cast<std::size_t>(token)] = static_cast<std::int32_t>(index + 1);
        replyTokens.push_back(token);
    }
    const auto last = model.reply.size();
    std::vector<std::int32_t> nextOfClass(last + 1);
    nextOfClass[0] = replyTokens[0];
    for (std::size_t index = 1; index < last; ++index)
        nextOfClass[index] = replyTokens[index];
    nextOfClass[last] = model.endless ? replyTokens[0] : kEndToken;

    std::mt19937 random(model.seed);
    std::uniform_real_distribution<float> noise(-kNoise, kNoise);
    const auto randomValues = [&](std::size_t count) {
        std::vector<float> values(count);
        for (auto& value : values)
            value = noise(random);
        return values;
    };
    const auto ones = [](std::size_t count) { return std::vector<float>(count, 1.0F); };

    std::vector<Tensor> tensors;
    auto embeddings = randomValues(std::size_t{kEmbedding} * vocabSize);
    for (std::uint32_t token = 0; token < vocabSize; ++token)
        embeddings[std::size_t{token} * kEmbedding + static_cast<std::size_t>(classOf[token])] +=
            kClassWeight;
    tensors.push_back({"token_embd.weight", {kEmbedding, vocabSize}, std::move(embeddings)});
    tensors.push_back({"output_norm.weight", {kEmbedding}, ones(kEmbedding)});
    auto output = randomValues(std::size_t{kEmbedding} * vocabSize);
    for (std::size_t axis = 0; axis <= last; ++axis)
        output[static_cast<std::size_t>(nextOfClass[axis]) * kEmbedding + axis] += kClassWeight;
    tensors.push_back({"output.weight", {kEmbedding, vocabSize}, std::move(output)});
    for (std::uint32_t layer = 0; layer < kLayers; ++layer) {
        const auto name = [layer](const char* part) {
            return "blk." + std::to_string(layer) + "." + part + ".weight";
        };
        const auto square = std::size_t{kEmbedding} * kEmbedding;
        const auto wide = std::size_t{kEmbedding} * kFeedForward;
        tensors.push_back({name("attn_norm"), {kEmbedding}, ones(kEmbedding)});
        tensors.push_back({name("attn_q"), {kEmbedding, kEmbedding}, randomValues(square)});
        tensors.push_back({name("attn_k"), {kEmbedding, kEmbedding}, randomValues(square)});
        tensors.push_back({name("attn_v"), {kEmbedding, kEmbedding}, randomValues(square)});
        tensors.push_back({name("attn_output"), {kEmbedding, kEmbedding}, randomValues(square)});
        tensors.push_back({name("ffn_norm"), {kEmbedding}, ones(kEmbedding)});
        tensors.push_back({name("ffn_gate"), {kEmbedding, kFeedForward}, randomValues(wide)});
        tensors.push_back({name("ffn_down"), {kFeedForward, kEmbedding}, randomValues(wide)});
        tensors.push_back({name("ffn_up"), {kEmbedding, kFeedForward}, randomValues(wide)});
    }

    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    Writer out(stream);
    out.raw(std::array<char, 4>{'G', 'G', 'U', 'F'});
    out.raw(std::uint32_t{3});
    out.raw(static_cast<std::uint64_t>(tensors.size()));
    out.raw(std::uint64_t{21});  // metadata entries, written below
    const auto u32 = [&](const char* name, std::uint32_t value) {
        out.key(name, ValueType::uint32);
        out.raw(value);
    };
    const auto string = [&](const char* name, const std::string& value) {
        out.key(name, ValueType::string);
        out.text(value);
    };
    const auto flag = [&](const char* name, bool value) {
        out.key(name, ValueType::boolean);
        out.raw(static_cast<std::uint8_t>(value ? 1 : 0));
    };
    string("general.architecture", "llama");
    string("general.name", "Korvane tiny test model");
    u32("llama.context_length", model.contextLength);
    u32("llama.embedding_length", kEmbedding);
    u32("llama.block_count", kLayers);
    u32("llama.feed_forward_length", kFeedForward);
    u32("llama.attention.head_count", kHeads);
    u32("llama.attention.head_count_kv", kHeads);
    u32("llama.rope.dimension_count", kEmbedding / kHeads);
    u32("llama.vocab_size", vocabSize);
    out.key("llama.attention.layer_norm_rms_epsilon", ValueType::float32);
    out.raw(1e-5F);
    string("tokenizer.ggml.model", "llama");
    out.array("tokenizer.ggml.tokens", ValueType::string, vocab.tokens);
    out.array("tokenizer.ggml.scores", ValueType::float32, vocab.scores);
    out.array("tokenizer.ggml.token_type", ValueType::int32, vocab.types);
    u32("tokenizer.ggml.unknown_token_id", 0);
    u32("tokenizer.ggml.bos_token_id", 1);
    u32("tokenizer.ggml.eos_token_id", kEndToken);
    flag("tokenizer.ggml.add_bos_token", true);
    flag("tokenizer.ggml.add_eos_token", false);
    string("tokenizer.chat_template", model.chatTemplate);

    std::uint64_t offset = 0;
    for (const auto& tensor : tensors) {
        out.text(tensor.name);
        out.raw(static_cast<std::uint32_t>(tensor.shape.size()));
        for (const auto dimension : tensor.shape)
            out.raw(dimension);
        out.raw(std::uint32_t{0});  // F32
        out.raw(offset);
        offset += paddedSize(tensor.values.size() * sizeof(float));
    }
    out.pad();
    for (const auto& tensor : tensors) {
        for (const float value : tensor.values)
            out.raw(value);
        out.pad();
    }
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace korvane::testing
