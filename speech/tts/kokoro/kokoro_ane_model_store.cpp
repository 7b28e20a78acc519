#include "speech/tts/kokoro/kokoro_ane_model_store.h"

#include <fmt/core.h>

#include <chrono>
#include <mutex>
#include <system_error>

#include "platform/ml/model.h"
#include "speech/tts/g2p/multilingual_g2p_model.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/mandarin/mandarin_g2pw_model.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

double kokoroStoreMillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

KokoroAneModelStore::KokoroAneModelStore(std::optional<fs::path> directory,
                                         KokoroAneComputeUnits computeUnits,
                                         KokoroAneVariant variant, HubContext context,
                                         MultilingualG2PModel* multilingual,
                                         const korvane::Clock& clock)
    : directory_(std::move(directory)),
      computeUnits_(computeUnits),
      variant_(variant),
      context_(std::move(context)),
      multilingual_(multilingual ? multilingual : &MultilingualG2PModel::shared()),
      clock_(clock) {}

KokoroAneModelStore::~KokoroAneModelStore() = default;

Result<void> KokoroAneModelStore::loadIfNeeded() {
    std::lock_guard executor(executor_);
    if (!models_.empty())
        return {};
    auto folder = KokoroAneResourceDownloader::ensureModels(variant_, directory_, {}, context_);
    if (!folder)
        return fail(folder.error());
    logger_.info("Loading 7 KokoroAne models from {}...", privateValue(folder->string()));
    const auto start = std::chrono::steady_clock::now();
    std::map<KokoroAneStage, ModelPointer> loaded;
    for (const KokoroAneStage stage : allKokoroAneStages) {
        const std::string_view bundle = modelFileName(stage);
        const fs::path path = *folder / bundle;
        std::error_code ignored;
        if (!fs::exists(path, ignored))
            return fail(KokoroAneError::modelNotLoaded(bundle).toError());
        platform::ml::ModelConfiguration configuration;
        configuration.computeUnits = computeUnits_.forStage(stage);
        configuration.allowLowPrecisionAccumulationOnGPU = true;
        const auto modelStart = std::chrono::steady_clock::now();
        auto model = platform::ml::Model::load(path, configuration);
        if (!model)
            return fail(model.error());
        logger_.info("  loaded {} in {:.0f} ms", bundle, kokoroStoreMillisecondsSince(modelStart));
        loaded.emplace(stage, std::move(*model));
    }
    logger_.info("All 7 KokoroAne models loaded in {:.2f}s",
                 kokoroStoreMillisecondsSince(start) / 1000.0);
    auto vocab = KokoroAneVocab::load(*folder / "vocab.json");
    if (!vocab)
        return fail(vocab.error());
    logger_.info("Loaded vocab ({} entries)", vocab->map().size());
    models_ = std::move(loaded);
    vocab_ = std::make_shared<const KokoroAneVocab>(std::move(*vocab));
    repoDirectory_ = *folder;
    // A default voice that cannot be had fails this call but keeps the models loaded.
    auto voice = voicePackLocked(defaultVoice(variant_));
    if (!voice)
        return fail(voice.error());
    return {};
}

Result<KokoroAneModelStore::ModelPointer> KokoroAneModelStore::model(KokoroAneStage stage) const {
    std::lock_guard executor(executor_);
    if (const auto found = models_.find(stage); found != models_.end())
        return found->second;
    return fail(KokoroAneError::modelNotLoaded(modelFileName(stage)).toError());
}

Result<KokoroAneModelStore::VocabPointer> KokoroAneModelStore::vocabulary() const {
    std::lock_guard executor(executor_);
    if (!vocab_)
        return fail(KokoroAneError::modelNotLoaded("vocab.json").toError());
    return vocab_;
}

Result<KokoroAneModelStore::VoicePackPointer> KokoroAneModelStore::voicePack(
    std::string_view voice) {
    std::lock_guard executor(executor_);
    return voicePackLocked(voice);
}

Result<KokoroAneModelStore::VoicePackPointer> KokoroAneModelStore::voicePackLocked(
    std::string_view voice) {
    if (const auto found = voicePacks_.find(voice); found != voicePacks_.end())
        return found->second;
    if (!repoDirectory_)
        return fail(KokoroAneError::modelNotLoaded("voice pack (repo not initialized)").toError());
    auto file =
        KokoroAneResourceDownloader::ensureVoicePack(voice, *repoDirectory_, variant_, context_);
    if (!file)
        return fail(file.error());
    auto pack = KokoroAneVoicePack::load(*file);
    if (!pack)
        return fail(pack.error());
    auto shared = std::make_shared<const KokoroAneVoicePack>(std::move(*pack));
    voicePacks_.emplace(std::string(voice), shared);
    logger_.info("Loaded voice pack '{}'", voice);
    return VoicePackPointer(std::move(shared));
}

bool KokoroAneModelStore::isLoaded() const {
    std::lock_guard executor(executor_);
    return models_.size() == allKokoroAneStages.size() && vocab_ != nullptr;
}

std::optional<fs::path> KokoroAneModelStore::repoDirectory() const {
    std::lock_guard executor(executor_);
    return repoDirectory_;
}

void KokoroAneModelStore::unload() {
    std::lock_guard executor(executor_);
    models_.clear();
    voicePacks_.clear();
    vocab_.reset();
    repoDirectory_.reset();
    japaneseG2P_.reset();
    frenchG2P_.reset();
    mandarinG2P_.reset();
    spanishLexiconCache_.reset();
    spanishLexiconRetryAfter_.reset();
}

Result<std::shared_ptr<JapaneseG2P>> KokoroAneModelStore::loadJapaneseG2P() {
    std::lock_guard executor(executor_);
    if (japaneseG2P_)
        return japaneseG2P_;
    if (variant_ != KokoroAneVariant::japanese) {
        return fail(
            KokoroAneError::inputProcessingFailed("Japanese G2P requested on a non-japanese store")
                .toError());
    }
    // Before the models load, the Japanese folder of the models root.
    fs::path repo;
    if (repoDirectory_) {
        repo = *repoDirectory_;
    } else {
        auto folder = KokoroAneResourceDownloader::repoDirectory(variant_, directory_);
        if (!folder)
            return fail(folder.error());
        repo = std::move(*folder);
    }
    auto assets = KokoroAneResourceDownloader::ensureJapaneseAssets(repo, context_);
    if (!assets)
        return fail(assets.error());
    auto g2p = JapaneseG2P::load(*assets);
    if (!g2p)
        return fail(g2p.error());
    japaneseG2P_ = std::move(*g2p);
    logger_.info("Loaded Japanese G2P (MeCab + Cutlet)");
    return japaneseG2P_;
}

void KokoroAneModelStore::setMandarinCustomLexicon(MandarinCustomLexicon lexicon) {
    std::lock_guard executor(executor_);
    mandarinCustomLexicon_ = std::move(lexicon);
    if (mandarinG2P_) {
        // The cached front end is shared read-only with calls under way: the next calls get a
        // copy that differs only in its custom entries, so nothing is reloaded.
        auto updated = std::make_shared<MandarinG2P>(*mandarinG2P_);
        updated->customLexicon = mandarinCustomLexicon_;
        mandarinG2P_ = std::move(updated);
    }
}

Result<std::shared_ptr<const MandarinG2P>> KokoroAneModelStore::loadMandarinG2P() {
    std::lock_guard executor(executor_);
    if (mandarinG2P_)
        return mandarinG2P_;
    if (variant_ != KokoroAneVariant::mandarin) {
        return fail(
            KokoroAneError::inputProcessingFailed("Mandarin G2P requested on a non-mandarin store")
                .toError());
    }
    // The front end's tables live in the models' folder: before the models load there is none to
    // look in, and nothing is fetched.
    if (!repoDirectory_)
        return fail(
            KokoroAneError::modelNotLoaded("Mandarin G2P (repo not initialized)").toError());
    const fs::path repo = *repoDirectory_;
    auto tables = KokoroAneResourceDownloader::ensureMandarinAssets(repo, context_);
    if (!tables)
        return fail(tables.error());
    auto dict = MandarinPinyinDict::load(*tables / KokoroAneConstants::pinyinSingleFile,
                                         *tables / KokoroAneConstants::pinyinPhrasesFile);
    if (!dict)
        return fail(dict.error());
    auto g2p = std::make_shared<MandarinG2P>();
    g2p->customLexicon = mandarinCustomLexicon_;
    g2p->dict = std::make_shared<const MandarinPinyinDict>(std::move(*dict));
    if (const auto jieba = KokoroAneResourceDownloader::ensureJiebaHmm(repo, context_)) {
        if (auto hmm = MandarinJiebaHmmTables::load(*jieba))
            g2p->jiebaHmm = MandarinJiebaHmm{std::move(*hmm)};
        else
            logger_.warning("Jieba HMM tables failed to load ({}); every character is its own word",
                            hmm.error().message);
    }
    if (const auto g2pw = KokoroAneResourceDownloader::ensureG2pW(repo, context_)) {
        auto tokenizer = MandarinBertTokenizer::load(*g2pw / KokoroAneConstants::g2pwVocabFile);
        auto catalog =
            MandarinPolyphoneCatalog::load(*g2pw / KokoroAneConstants::g2pwPolyphonicCharsFile);
        platform::ml::ModelConfiguration configuration;
        configuration.computeUnits = platform::ml::ComputeUnits::cpuAndNeuralEngine;
        auto model = tokenizer && catalog
                         ? platform::ml::Model::load(*g2pw / KokoroAneConstants::g2pwModelBundle,
                                                     configuration)
                         : Result<std::shared_ptr<platform::ml::Model>>(
                               fail(!tokenizer ? tokenizer.error() : catalog.error()));
        if (model) {
            g2p->g2pw = std::make_shared<MandarinG2pwModel>(
                std::move(*model), std::move(*tokenizer), std::move(*catalog), 512);
        } else {
            logger_.info("g2pW load failed ({}) \u2014 Mandarin G2P will run dict-only",
                         model.error().message);
        }
    }
    mandarinG2P_ = std::move(g2p);
    logger_.info("Loaded Mandarin G2P (pinyin tables{}{})", mandarinG2P_->jiebaHmm ? ", jieba" : "",
                 mandarinG2P_->g2pw ? ", g2pW" : "");
    return mandarinG2P_;
}

Result<std::shared_ptr<FrenchG2P>> KokoroAneModelStore::loadFrenchG2P() {
    std::lock_guard executor(executor_);
    if (frenchG2P_)
        return frenchG2P_;
    if (variant_ != KokoroAneVariant::french) {
        return fail(
            KokoroAneError::inputProcessingFailed("French G2P requested on a non-french store")
                .toError());
    }
    auto file = KokoroAneResourceDownloader::ensureLexiconCache(
        KokoroAneConstants::frenchLexiconCacheFile, std::nullopt, context_);
    if (!file)
        return fail(file.error());
    auto lexicon = KokoroAneLexicon::load(*file);
    if (!lexicon)
        return fail(lexicon.error());
    const std::size_t entries = lexicon->lower.size();
    // Words the lexicon lacks go to the multilingual model, fetched on first need.
    FrenchG2P::Fallback fallback =
        [this](const std::string& word) -> Result<std::optional<std::string>> {
        if (auto assets =
                KokoroAneResourceDownloader::ensureMultilingualG2P(std::nullopt, {}, context_);
            !assets)
            return fail(assets.error());
        auto answer = multilingual_->phonemize(word, MultilingualG2PLanguage::french);
        if (!answer)
            return fail(answer.error());
        if (!*answer)
            return std::optional<std::string>();
        std::string joined;
        for (const std::string& piece : **answer)
            joined += piece;
        return std::optional<std::string>(std::move(joined));
    };
    frenchG2P_ = std::make_shared<FrenchG2P>(std::move(*lexicon), std::move(fallback));
    logger_.info("Loaded French G2P ({} lexicon entries)", entries);
    return frenchG2P_;
}

KokoroAneLexicon KokoroAneModelStore::loadSpanishLexicon() {
    std::lock_guard executor(executor_);
    if (spanishLexiconCache_)
        return *spanishLexiconCache_;
    if (spanishLexiconRetryAfter_ && clock_.monotonicNow() < *spanishLexiconRetryAfter_)
        return KokoroAneLexicon::empty();
    auto file = KokoroAneResourceDownloader::ensureLexiconCache(
        KokoroAneConstants::spanishLexiconCacheFile, std::nullopt, context_);
    auto lexicon =
        file ? KokoroAneLexicon::load(*file) : Result<KokoroAneLexicon>(fail(file.error()));
    if (!lexicon) {
        logger_.warning("Spanish lexicon unavailable ({}); using spelling rules only",
                        lexicon.error().message);
        spanishLexiconRetryAfter_ = clock_.monotonicNow() + kSpanishLexiconRetryPause;
        return KokoroAneLexicon::empty();
    }
    logger_.info("Loaded Spanish lexicon ({} exceptions)", lexicon->lower.size());
    spanishLexiconCache_ = std::move(*lexicon);
    return *spanishLexiconCache_;
}

}  // namespace korvane::speech
