#pragma once

// writeTinyGgufModel: writes a small GGUF language model that llama.cpp loads and runs as it would
// a downloaded one: the "llama" architecture (2 layers, 64-wide, 4 heads), a SentencePiece-style
// vocabulary of 356 tokens (the special tokens, ChatML's turn markers, the 256 byte tokens and the
// printable ASCII characters), F32 weights and a chat template. The file is about 200 KB.
//
// The layers' weights are small random numbers; the token embeddings and the output projection
// are laid out so that the residual stream carries each token's class and greedy decoding follows
// a fixed chain whatever the prompt: any token -> reply[0] -> reply[1] -> ... -> the end token
// (or back to reply[0] when `endless`). So a test knows how a reply ends, or that it does not,
// without any claim about what a real model would say. Deterministic for a given seed.

#include <cstdint>
#include <filesystem>
#include <string>

namespace korvane::testing {

inline constexpr const char* kChatMlTemplate =
    "{% for message in messages %}{{'<|im_start|>' + message['role'] + '\\n' + "
    "message['content'] + '<|im_end|>' + '\\n'}}{% endfor %}{% if add_generation_prompt %}"
    "{{ '<|im_start|>assistant\\n' }}{% endif %}";

struct TinyGgufModel {
    // What the model answers: printable ASCII characters (not the space), each at most once.
    std::string reply = "OK";
    // Repeats the reply without ever giving the end token: generation runs until stopped or the
    // context is full.
    bool endless = false;
    std::uint32_t contextLength = 8192;
    std::uint32_t seed = 1;
    std::string chatTemplate = kChatMlTemplate;
};

// Writes the model to `file` (replacing it). Throws std::runtime_error when it cannot be
// written or the reply is not as described above.
void writeTinyGgufModel(const std::filesystem::path& file, const TinyGgufModel& model = {});

}  // namespace korvane::testing
