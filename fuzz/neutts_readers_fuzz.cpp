// libFuzzer target for the NeuTTS back end's readers: the first byte picks the reader, the rest
// is its input. 0: tokenizer.json; a tokenizer that loads encodes a fixed sentence and looks up
// the prompt's special tokens. 1: a speaker reference file; one that reads builds a prompt over
// a sound tokenizer. 2: text to encode and build a prompt from, over the sound tokenizer. Nothing
// may crash or hang, a prompt never holds more than 768 ids and every speech code extracted lies
// in 0 ... 65535. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_prompt.h"

namespace {

using korvane::speech::NeuTtsBpeTokenizer;
namespace prompt = korvane::speech::NeuTtsPrompt;

// Every byte a token, one merge, and the prompt's special tokens.
const NeuTtsBpeTokenizer& soundTokenizer() {
    static const auto tokenizer = [] {
        nlohmann::json vocab = nlohmann::json::object();
        for (int byte = 0; byte < 256; ++byte)
            vocab[NeuTtsBpeTokenizer::byteCharacters()[byte]] = byte;
        vocab["he"] = 300;
        nlohmann::json added = nlohmann::json::array();
        std::int64_t id = 256;
        for (const char* special : {"<|TEXT_PROMPT_START|>", "<|TEXT_PROMPT_END|>",
                                    "<|SPEECH_GENERATION_START|>", "<|HAPPY|>", "<|speech_0|>"})
            added.push_back({{"id", id++}, {"content", special}});
        const nlohmann::json root = {{"added_tokens", added},
                                     {"model", {{"vocab", vocab}, {"merges", {"h e"}}}}};
        return NeuTtsBpeTokenizer::parse(root.dump()).value();
    }();
    return *tokenizer;
}

void checkPrompt(const NeuTtsBpeTokenizer& tokenizer, std::string_view text,
                 const prompt::SpeakerReference& reference) {
    for (const char* emotion : {"neutral", "happy"}) {
        auto built = prompt::build(tokenizer, text, reference, emotion);
        if (built && built->size() > 768)
            std::abort();
        if (built) {
            auto codes = prompt::speechCodes(*built, tokenizer);
            for (const std::int64_t code : codes.valueOr({})) {
                if (code < 0 || code > 65535)
                    std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            auto tokenizer = NeuTtsBpeTokenizer::parse(input);
            if (tokenizer) {
                (void)(*tokenizer)->encode("Hello there, it's 42 \u00E9t\u00E9!");
                checkPrompt(**tokenizer, "Hi", {{1, 2}, "Hello"});
            }
            break;
        }
        case 1: {
            auto reference = prompt::parseReference(input);
            if (reference)
                checkPrompt(soundTokenizer(), "Hi", *reference);
            break;
        }
        default:
            (void)soundTokenizer().encode(input);
            checkPrompt(soundTokenizer(), input, {{3, 4}, "Hi there."});
            break;
    }
    return 0;
}
