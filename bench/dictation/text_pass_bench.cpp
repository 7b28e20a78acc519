// The text steps that run on the main queue between the end of a dictation and its insertion:
// spoken commands and the user's replacement rules over a 4,000-character transcript (the
// longest text the language-model passes take), and compiling the rules after the list changed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/text/text_characters.h"
#include "dictation/vocabulary/vocabulary_rules.h"
#include "dictation/vocabulary/voice_commands.h"

namespace korvane {
namespace {

// A dictation-like transcript of exactly 4,000 characters with spoken commands, rule phrases and
// some non-Latin words in it.
std::string transcript() {
    const std::string sentence =
        "so i think we should move the meeting with the git hub team to thursday comma and ask "
        "doctor smith about the i phone build question mark new line the new york office said "
        "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 and a s a p full stop ";
    std::string text;
    while (characterCount(text) < 4000)
        text += sentence;
    while (characterCount(text) > 4000)
        text.pop_back();
    return text;
}

std::vector<VocabularyRule> rules(int count) {
    const char* phrases[][2] = {
        {"git hub", "GitHub"},     {"i phone", "iPhone"},       {"a s a p", "ASAP"},
        {"new york", "New York"},  {"doctor smith", "Dr. Smith"}, {"thursday", "Thursday"},
        {"mac book", "MacBook"},   {"java script", "JavaScript"}, {"type script", "TypeScript"},
        {"post gres", "Postgres"}, {"kuber netes", "Kubernetes"}, {"open ai", "OpenAI"},
        {"you tube", "YouTube"},   {"linked in", "LinkedIn"},    {"face book", "Facebook"},
        {"word press", "WordPress"}, {"x code", "Xcode"},        {"wi fi", "Wi-Fi"},
        {"e mail", "email"},       {"korvane app", "Korvane"},
    };
    std::vector<VocabularyRule> list;
    for (int i = 0; i < count; ++i) {
        const auto& pair = phrases[i % 20];
        list.push_back({Uuid::random(), pair[0] + std::string(i >= 20 ? " x" : ""), pair[1]});
    }
    return list;
}

void BM_VoiceCommands4000(benchmark::State& state) {
    const std::string text = transcript();
    for (auto _ : state)
        benchmark::DoNotOptimize(VoiceCommands::apply(text));
}
BENCHMARK(BM_VoiceCommands4000)->Unit(benchmark::kMicrosecond);

void BM_VocabularyRules4000(benchmark::State& state) {
    const std::string text = transcript();
    const CompiledVocabulary vocabulary(rules(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(vocabulary.apply(text));
}
BENCHMARK(BM_VocabularyRules4000)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// The plain dictation path: commands, then rules.
void BM_CommandsThenRules4000(benchmark::State& state) {
    const std::string text = transcript();
    const CompiledVocabulary vocabulary(rules(20));
    for (auto _ : state)
        benchmark::DoNotOptimize(vocabulary.apply(VoiceCommands::apply(text)));
}
BENCHMARK(BM_CommandsThenRules4000)->Unit(benchmark::kMicrosecond);

void BM_CompileVocabulary(benchmark::State& state) {
    const auto list = rules(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CompiledVocabulary(list));
}
BENCHMARK(BM_CompileVocabulary)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
