#pragma once

// KokoroAneModelStore: everything one Kokoro engine loads from disk: the seven stage models
// (each with its own compute units), the phoneme vocabulary and the voice packs, all loaded on
// first demand through the Kokoro downloads and kept until unload(). loadIfNeeded() stores the
// models, vocabulary and repository folder together at its end, so a failure before that leaves
// the store as it was; it then loads the variant's default voice, whose failure is reported but
// keeps the rest loaded. A second loadIfNeeded() after a success checks nothing on disk.
//
// It also builds and keeps the front ends that need downloaded assets: the Japanese G2P (over
// the dictionary files fetched into "<repo>/g2p"; it may be built before the models load, from
// the default Japanese folder), the French G2P (over
// "fr_lexicon_cache.json", with the multilingual G2P model, fetched on first need, as its word
// fallback) and the Spanish exception lexicon, which degrades to the empty lexicon and is not asked
// for again for 300 s after a failure. A front end asked of another variant's store is
// inputProcessingFailed.
//
// A serial executor: its calls run one at a time (a lock), from any thread; loading blocks on
// downloads, so callers run it on a worker. Models and packs are handed out shared and are
// immutable. Failures are KokoroAneError (modelNotLoaded and the vocabulary and voice-pack
// errors) or the download, file and model errors unchanged. Logs under "KokoroAneModelStore".

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/time/clock.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/tts/french/french_g2p.h"
#include "speech/tts/japanese/japanese_g2p.h"
#include "speech/tts/kokoro/kokoro_ane_compute_units.h"
#include "speech/tts/kokoro/kokoro_ane_lexicon.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"
#include "speech/tts/kokoro/kokoro_ane_vocab.h"
#include "speech/tts/kokoro/kokoro_ane_voice_pack.h"
#include "speech/tts/mandarin/mandarin_g2p.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class MultilingualG2PModel;

class KokoroAneModelStore {
public:
    using ModelPointer = std::shared_ptr<platform::ml::Model>;
    using VocabPointer = std::shared_ptr<const KokoroAneVocab>;
    using VoicePackPointer = std::shared_ptr<const KokoroAneVoicePack>;

    // `directory`: the base folder of the model repositories; none means the synthesis models
    // folder. `multilingual`: the model asked for French words the lexicon lacks (the shared
    // one unless given). `clock`: the monotonic clock of the Spanish lexicon's pause.
    KokoroAneModelStore(std::optional<std::filesystem::path> directory,
                        KokoroAneComputeUnits computeUnits, KokoroAneVariant variant,
                        HubContext context = {}, MultilingualG2PModel* multilingual = nullptr,
                        const korvane::Clock& clock = korvane::systemClock());
    virtual ~KokoroAneModelStore();
    KokoroAneModelStore(const KokoroAneModelStore&) = delete;
    KokoroAneModelStore& operator=(const KokoroAneModelStore&) = delete;

    Result<void> loadIfNeeded();
    // modelNotLoaded with the stage's bundle name before loading.
    Result<ModelPointer> model(KokoroAneStage stage) const;
    // modelNotLoaded("vocab.json") before loading.
    Result<VocabPointer> vocabulary() const;
    // The cached pack, else fetched and read; modelNotLoaded("voice pack (repo not
    // initialized)") before the models are loaded.
    Result<VoicePackPointer> voicePack(std::string_view voice);
    // Seven models and the vocabulary.
    bool isLoaded() const;
    // Back to the empty state; folder, compute units and variant stay.
    void unload();

    Result<std::shared_ptr<JapaneseG2P>> loadJapaneseG2P();
    Result<std::shared_ptr<FrenchG2P>> loadFrenchG2P();
    // The Mandarin pipeline over the pinyin tables, with the Jieba segmenter and the g2pW model
    // when they can be had (logged otherwise); the tables' failures pass on. Before the models
    // have loaded (their folder holds the tables) it fetches nothing and fails with
    // modelNotLoaded("Mandarin G2P (repo not initialized)").
    Result<std::shared_ptr<const MandarinG2P>> loadMandarinG2P();
    // The user's Mandarin pronunciations, kept across unloads: the front end built later reads
    // them, and one already built takes them at once (calls under way keep the entries they
    // began with).
    void setMandarinCustomLexicon(MandarinCustomLexicon lexicon);
    // Never fails: the empty lexicon while the file cannot be had.
    KokoroAneLexicon loadSpanishLexicon();

    static constexpr auto kSpanishLexiconRetryPause = std::chrono::seconds(300);

    KokoroAneVariant variant() const { return variant_; }
    const std::optional<std::filesystem::path>& directory() const { return directory_; }
    const HubContext& context() const { return context_; }
    std::optional<std::filesystem::path> repoDirectory() const;

private:
    Result<VoicePackPointer> voicePackLocked(std::string_view voice);

    const AppLogger logger_{"KokoroAneModelStore"};
    const std::optional<std::filesystem::path> directory_;
    const KokoroAneComputeUnits computeUnits_;
    const KokoroAneVariant variant_;
    const HubContext context_;
    mutable std::mutex executor_;
    std::map<KokoroAneStage, ModelPointer> models_;
    VocabPointer vocab_;
    std::map<std::string, VoicePackPointer, std::less<>> voicePacks_;
    std::optional<std::filesystem::path> repoDirectory_;
    MultilingualG2PModel* const multilingual_;
    const korvane::Clock& clock_;
    std::shared_ptr<JapaneseG2P> japaneseG2P_;
    std::shared_ptr<FrenchG2P> frenchG2P_;
    std::shared_ptr<const MandarinG2P> mandarinG2P_;
    MandarinCustomLexicon mandarinCustomLexicon_;
    std::optional<KokoroAneLexicon> spanishLexiconCache_;
    std::optional<MonotonicTime> spanishLexiconRetryAfter_;
};

}  // namespace korvane::speech
