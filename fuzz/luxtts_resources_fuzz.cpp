// libFuzzer target for the LuxTTS readers: the first byte picks what the rest of the input is:
//   0  a tokens.txt, parsed; a loaded vocabulary then encodes the input's own bytes as phonemes;
//   1  the lexicon file's bytes as they are (a raw DEFLATE stream, or not);
//   2  the lexicon's inflated text, compressed here, so that its lines and columns are fuzzed;
//   3  the rule file (JSON), beside a small sound lexicon;
//   4  English text, phonemized by a converter over a small sound lexicon and rules.
// A converter that loads phonemizes the input as text. Nothing may crash, hang or read outside
// its input; a loaded vocabulary holds the pad token, and every id encoded is one of its ids.
// Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/luxtts_tokenizer.h"
#include "speech/tts/testing/luxtts_g2p_fixture.h"

namespace fs = std::filesystem;
using korvane::speech::LuxTtsG2p;
using korvane::speech::LuxTtsTokenizer;

namespace {

constexpr std::string_view kLexicon =
    "the\tðə\t\t\tði\nhello\thəlˈoʊ\nworld\twˈɜɹld\nread\tɹˈid\ncat\tkˈæt\nto\ttə\ttˈu\n";
constexpr std::string_view kRules = R"({
  "phrases": {"of course": {"mid": "əv kˈɔɹs", "flags": ["$atend"]}},
  "homographs": {"read": {"past": "ɹˈɛd", "verb": "ɹˈid"}},
  "flag_sets": {"verbf": ["to"], "pastf": ["have"], "pause": ["and"], "allcaps": ["nasa"]},
  "letters": {"a": "eɪ", "b": "bi", "c": "si", "n": "ɛn", "s": "ɛs"}
})";

// Made once and never destroyed: the clean-up at exit still needs it.
const fs::path& folder() {
    static const fs::path* made = [] {
        std::string pattern = (fs::temp_directory_path() / "korvane-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return new fs::path(pattern);
    }();
    return *made;
}

void phonemizeWith(std::string_view lexiconBytes, std::string_view rules, std::string_view text) {
    korvane::speech::testing::writeBytes(folder() / LuxTtsG2p::lexiconResource, lexiconBytes);
    korvane::speech::testing::writeBytes(folder() / LuxTtsG2p::rulesResource, rules);
    const auto g2p = korvane::speech::testing::loadLuxTtsResources(folder());
    if (g2p)
        (void)g2p->phonemize(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: {
            const auto tokenizer = LuxTtsTokenizer::parse(input, "tokens.txt");
            if (!tokenizer)
                return 0;
            if (!tokenizer->tokenToId.contains("_"))
                std::abort();
            std::unordered_set<std::int64_t> ids;
            for (const auto& [token, id] : tokenizer->tokenToId)
                ids.insert(id);
            for (const std::int64_t id : tokenizer->encode(input)) {
                if (!ids.contains(id))
                    std::abort();
            }
            break;
        }
        case 1:
            phonemizeWith(input, kRules, "hello world");
            break;
        case 2:
            phonemizeWith(korvane::speech::testing::rawDeflated(input), kRules, input);
            break;
        case 3:
            phonemizeWith(korvane::speech::testing::rawDeflated(kLexicon), input, "read the cat");
            break;
        default:
            phonemizeWith(korvane::speech::testing::rawDeflated(kLexicon), kRules, input);
            break;
    }
    return 0;
}
