#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "core/scheduling/thread_name.h"
#include "core/text/ascii_text.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr double kSampleRate = 16000.0;
// Samples decoded between two looks at the voice activity and the partial hypothesis.
constexpr std::size_t kStepSamples = 1600;
// Decoders kept per locale for later analyses.
constexpr std::size_t kIdleDecodersPerLocale = 2;
// Analysed buffers kept for the next copied input of an analysis, if no longer than a second
// (live blocks are; a whole recording handed over at once is not worth holding).
constexpr std::size_t kSpareBuffers = 16;
constexpr std::size_t kLargestSpareBuffer = 16000;

// "en-US" for the folder "en-us"; the folder for "en_US", "en-us" or "en-US.UTF-8".
std::string tagOfFolder(const std::string& folder) {
    std::string tag = folder;
    const std::size_t dash = tag.find('-');
    if (dash != std::string::npos)
        std::transform(tag.begin() + static_cast<std::ptrdiff_t>(dash), tag.end(),
                       tag.begin() + static_cast<std::ptrdiff_t>(dash),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tag;
}

std::string folderOfLocale(std::string_view locale) {
    std::string folder = asciiLowercased(locale.substr(0, locale.find_first_of(".@")));
    std::replace(folder.begin(), folder.end(), '_', '-');
    return folder;
}

std::string languageOf(std::string_view locale) {
    std::string folder = folderOfLocale(locale);
    return folder.substr(0, folder.find('-'));
}

struct ModelFiles {
    fs::path acoustic, languageModel, dictionary;

    explicit ModelFiles(const fs::path& folder)
        : acoustic(folder / folder.filename()),
          languageModel(folder / (folder.filename().string() + ".lm.bin")),
          dictionary(folder / ("cmudict-" + folder.filename().string() + ".dict")) {}

    bool present() const {
        std::error_code error;
        return fs::is_directory(acoustic, error) && fs::is_regular_file(languageModel, error) &&
               fs::is_regular_file(dictionary, error);
    }
};

struct DecoderDeleter {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

Result<Decoder> loadDecoder(const fs::path& folder) {
    // The library keeps one log file for the whole process and closes and reopens it in each
    // decoder's set-up: two set-ups at once closed the same file twice.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    if (!pocketsphinxOpen())
        return fail("speech.recognizerMissing",
                    "The speech recognizer is not installed: PocketSphinx could not be loaded.");
    const ModelFiles files(folder);
    // The settings as name and value pairs; the library copies what it keeps.
    std::string acoustic = files.acoustic.string();
    std::string languageModel = files.languageModel.string();
    std::string dictionary = files.dictionary.string();
    std::array<char*, 8> settings{const_cast<char*>("-hmm"),   acoustic.data(),
                                  const_cast<char*>("-lm"),    languageModel.data(),
                                  const_cast<char*>("-dict"),  dictionary.data(),
                                  const_cast<char*>("-logfn"), const_cast<char*>("/dev/null")};
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(settings.size()),
                                      settings.data(), TRUE);
    if (config == nullptr)
        return fail("speech.modelUnreadable",
                    "The speech recognizer could not read its settings for " +
                        folder.filename().string() + ".");
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config);
    if (!decoder)
        return fail("speech.modelUnreadable",
                    "The speech recognizer could not load its model for " +
                        folder.filename().string() + ".");
    return decoder;
}

}  // namespace

// Loaded decoders waiting for the next analysis of their locale; outlives the analyser while an
// analysis still runs, or a load that a cancelled analysis left goes on.
struct SpeechAnalyzerPocketSphinx::DecoderPool {
    std::mutex mutex;
    std::map<fs::path, std::vector<Decoder>> idle;
    // Runs on the loading thread before each load; set by tests only.
    std::function<void()> beforeLoad;

    Result<Decoder> take(const fs::path& folder) {
        std::function<void()> waiting;
        {
            std::lock_guard lock(mutex);
            auto& decoders = idle[folder];
            if (!decoders.empty()) {
                Decoder decoder = std::move(decoders.back());
                decoders.pop_back();
                return decoder;
            }
            waiting = beforeLoad;
        }
        if (waiting)
            waiting();
        return loadDecoder(folder);
    }
    void give(const fs::path& folder, Decoder decoder) {
        std::lock_guard lock(mutex);
        auto& decoders = idle[folder];
        if (decoders.size() < kIdleDecodersPerLocale)
            decoders.push_back(std::move(decoder));
    }
};

namespace {

// What an analysis and its decoding thread share. The thread holds it to its end, so that a
// cancelled analysis can go at once while its decoder still loads: the load finishes on that
// thread and the decoder joins the pool for the next analysis, and nothing is reported any more.
class PocketSphinxRun {
public:
    PocketSphinxRun(std::shared_ptr<SpeechAnalyzerPocketSphinx::DecoderPool> pool, fs::path folder,
                    SpeechReporting reporting, SpeechResultHandlers handlers)
        : pool_(std::move(pool)),
          folder_(std::move(folder)),
          reporting_(reporting),
          handlers_(std::move(handlers)) {}

    void append(std::vector<float> samples) {
        std::lock_guard lock(mutex_);
        if (inputEnded_)
            return;
        pending_.push_back(std::move(samples));
        wake_.notify_one();
    }

    void appendCopy(std::span<const float> samples) {
        std::lock_guard lock(mutex_);
        if (inputEnded_)
            return;
        std::vector<float> buffer;
        if (!spare_.empty()) {
            buffer = std::move(spare_.back());
            spare_.pop_back();
        }
        buffer.assign(samples.begin(), samples.end());
        pending_.push_back(std::move(buffer));
        wake_.notify_one();
    }

    void finishInput() {
        std::lock_guard lock(mutex_);
        inputEnded_ = true;
        wake_.notify_one();
    }

    // Drops the queued input, stops the decoding at its next step, and ends the results now:
    // the handlers are let go, so nothing the thread still does reaches them.
    void cancel() {
        {
            std::lock_guard lock(mutex_);
            inputEnded_ = true;
            pending_.clear();
            cancelled_ = true;
            wake_.notify_one();
        }
        std::lock_guard lock(reportMutex_);
        if (!ended_ && handlers_.onEnd)
            handlers_.onEnd(Result<void>());
        ended_ = true;
        handlers_ = {};
    }

    // The decoding thread's work, to the end of the input or a cancel.
    void run() {
        auto decoder = pool_->take(folder_);
        if (!decoder) {
            end(fail(decoder.error()));
            return;
        }
        ps_decoder_t* ps = decoder->get();
        ps_start_utt(ps);
        std::vector<std::int16_t> pcm;
        std::vector<std::vector<float>> batch;
        while (takeBatch(batch)) {
            for (const std::vector<float>& buffer : batch) {
                for (std::size_t at = 0; at < buffer.size() && !cancelled_; at += kStepSamples) {
                    const std::size_t count = std::min(kStepSamples, buffer.size() - at);
                    toPcm(std::span(buffer).subspan(at, count), pcm);
                    ps_process_raw(ps, pcm.data(), pcm.size(), FALSE, FALSE);
                    followVoiceActivity(ps);
                }
            }
            recycle(batch);
        }
        ps_end_utt(ps);
        if (!cancelled_)
            deliver(hypothesis(ps), true);
        pool_->give(folder_, std::move(*decoder));
        end(Result<void>());
    }

    // The decoding's outcome; read after the thread has ended.
    const Result<void>& outcome() const { return outcome_; }

private:
    // Swaps the buffers queued so far into `batch` (empty on entry); false once the input ended
    // with nothing left (or the analysis was cancelled).
    bool takeBatch(std::vector<std::vector<float>>& batch) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return cancelled_ || inputEnded_ || !pending_.empty(); });
        if (cancelled_ || pending_.empty())
            return false;
        std::swap(batch, pending_);
        return true;
    }

    // Keeps analysed buffers for appendCopy(), up to kSpareBuffers; empties `batch`.
    void recycle(std::vector<std::vector<float>>& batch) {
        std::lock_guard lock(mutex_);
        for (std::vector<float>& buffer : batch) {
            if (spare_.size() < kSpareBuffers && buffer.capacity() <= kLargestSpareBuffer)
                spare_.push_back(std::move(buffer));
        }
        batch.clear();
    }

    void followVoiceActivity(ps_decoder_t* ps) {
        const bool inSpeech = ps_get_in_speech(ps) != 0;
        if (inSpeech && !inUtterance_) {
            inUtterance_ = true;
            partial_.clear();
        } else if (!inSpeech && inUtterance_) {
            ps_end_utt(ps);
            deliver(hypothesis(ps), true);
            ps_start_utt(ps);
            inUtterance_ = false;
        } else if (inUtterance_ && reporting_ == SpeechReporting::volatileResults) {
            std::string partial = hypothesis(ps);
            if (partial != partial_) {
                partial_ = partial;
                deliver(std::move(partial), false);
            }
        }
    }

    static std::string hypothesis(ps_decoder_t* ps) {
        const char* text = ps_get_hyp(ps, nullptr);
        return text != nullptr ? text : "";
    }

    static void toPcm(std::span<const float> samples, std::vector<std::int16_t>& pcm) {
        pcm.resize(samples.size());
        std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
            const float scaled =
                std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) * 32767.f : 0.f;
            return static_cast<std::int16_t>(std::lrint(scaled));
        });
    }

    void deliver(std::string text, bool isFinal) {
        if (text.empty())
            return;
        // Results after earlier words carry the space that separates them.
        if (spoke_)
            text.insert(text.begin(), ' ');
        if (isFinal)
            spoke_ = true;
        std::lock_guard lock(reportMutex_);
        if (!ended_ && handlers_.onResult)
            handlers_.onResult(SpeechResult{std::move(text), isFinal});
    }

    void end(Result<void> outcome) {
        outcome_ = std::move(outcome);
        std::lock_guard lock(reportMutex_);
        if (!ended_ && handlers_.onEnd)
            handlers_.onEnd(outcome_);
        ended_ = true;
    }

    const std::shared_ptr<SpeechAnalyzerPocketSphinx::DecoderPool> pool_;
    const fs::path folder_;
    const SpeechReporting reporting_;

    // Held while a handler runs, so that none runs after cancel() has returned.
    std::mutex reportMutex_;
    SpeechResultHandlers handlers_;
    bool ended_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    // Buffers waiting for the thread, and analysed ones kept for reuse.
    std::vector<std::vector<float>> pending_;
    std::vector<std::vector<float>> spare_ = [] {
        std::vector<std::vector<float>> spare;
        spare.reserve(kSpareBuffers);
        return spare;
    }();
    bool inputEnded_ = false;
    std::atomic<bool> cancelled_{false};

    // The thread's only.
    Result<void> outcome_;
    bool inUtterance_ = false;
    bool spoke_ = false;
    std::string partial_;
};

class PocketSphinxAnalysis final : public SpeechAnalysis {
public:
    PocketSphinxAnalysis(std::shared_ptr<SpeechAnalyzerPocketSphinx::DecoderPool> pool,
                         fs::path folder, SpeechReporting reporting, SpeechResultHandlers handlers)
        : run_(std::make_shared<PocketSphinxRun>(std::move(pool), std::move(folder), reporting,
                                                 std::move(handlers))),
          worker_([run = run_] { run->run(); }) {
        nameThread(worker_, "pocketsphinx");
    }

    ~PocketSphinxAnalysis() override { cancelAndFinishNow(); }

    void append(std::vector<float> samples) override { run_->append(std::move(samples)); }
    void appendCopy(std::span<const float> samples) override { run_->appendCopy(samples); }
    void finishInput() override { run_->finishInput(); }

    Result<void> finalizeThroughEndOfInput() override {
        // A cancelled analysis ended in success; its thread may still be finishing its load.
        if (cancelled_)
            return {};
        run_->finishInput();
        if (worker_.joinable())
            worker_.join();
        return run_->outcome();
    }

    // Returns at once, never waiting for the thread: it may be loading a decoder, which cannot
    // be stopped and can take seconds on a busy machine.
    void cancelAndFinishNow() override {
        if (worker_.joinable() && !cancelled_) {
            cancelled_ = true;
            run_->cancel();
            worker_.detach();
        }
    }

private:
    const std::shared_ptr<PocketSphinxRun> run_;
    std::thread worker_;
    bool cancelled_ = false;
};

}  // namespace

SpeechAnalyzerPocketSphinx::SpeechAnalyzerPocketSphinx(fs::path modelRoot)
    : modelRoot_(std::move(modelRoot)), pool_(std::make_shared<DecoderPool>()) {}

SpeechAnalyzerPocketSphinx::~SpeechAnalyzerPocketSphinx() = default;

std::vector<std::string> SpeechAnalyzerPocketSphinx::installedLocales() const {
    std::vector<std::string> locales;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(modelRoot_, error)) {
        if (entry.is_directory(error) && ModelFiles(entry.path()).present())
            locales.push_back(tagOfFolder(entry.path().filename().string()));
    }
    std::sort(locales.begin(), locales.end());
    return locales;
}

std::optional<std::string> SpeechAnalyzerPocketSphinx::supportedLocale(
    std::string_view locale) const {
    const std::vector<std::string> installed = installedLocales();
    const std::string folder = folderOfLocale(locale);
    for (const std::string& tag : installed) {
        if (folderOfLocale(tag) == folder)
            return tag;
    }
    const std::string language = languageOf(locale);
    for (const std::string& tag : installed) {
        if (!language.empty() && languageOf(tag) == language)
            return tag;
    }
    return std::nullopt;
}

Result<std::unique_ptr<SpeechAssetInstallation>>
SpeechAnalyzerPocketSphinx::assetInstallationRequest(std::string_view locale) {
    if (bestAvailableAudioFormat(locale))
        return std::unique_ptr<SpeechAssetInstallation>();
    return fail("speech.assetsNotAvailable",
                "Speech recognition for " + std::string(locale) +
                    " isn't available on this computer: its PocketSphinx language model is not "
                    "installed.");
}

std::vector<std::string> SpeechAnalyzerPocketSphinx::reservedLocales() const {
    std::lock_guard lock(mutex_);
    return reserved_;
}

std::size_t SpeechAnalyzerPocketSphinx::maximumReservedLocales() const {
    return std::max<std::size_t>(installedLocales().size(), 1);
}

bool SpeechAnalyzerPocketSphinx::reserve(const std::string& locale) {
    if (!bestAvailableAudioFormat(locale))
        return false;
    const std::size_t limit = maximumReservedLocales();
    std::lock_guard lock(mutex_);
    if (std::find(reserved_.begin(), reserved_.end(), locale) != reserved_.end())
        return true;
    if (reserved_.size() >= limit)
        return false;
    reserved_.push_back(locale);
    return true;
}

void SpeechAnalyzerPocketSphinx::release(const std::string& locale) {
    std::lock_guard lock(mutex_);
    std::erase(reserved_, locale);
}

std::optional<SpeechAudioFormat> SpeechAnalyzerPocketSphinx::bestAvailableAudioFormat(
    std::string_view locale) const {
    if (!ModelFiles(modelRoot_ / folderOfLocale(locale)).present())
        return std::nullopt;
    return SpeechAudioFormat{kSampleRate, 1};
}

Result<std::unique_ptr<SpeechAnalysis>> SpeechAnalyzerPocketSphinx::start(
    std::string_view locale, SpeechReporting reporting, SpeechResultHandlers handlers) {
    const fs::path folder = modelRoot_ / folderOfLocale(locale);
    if (!ModelFiles(folder).present())
        return fail("speech.modelMissing",
                    "No speech recognition model is installed for " + std::string(locale) + ".");
    return std::unique_ptr<SpeechAnalysis>(
        std::make_unique<PocketSphinxAnalysis>(pool_, folder, reporting, std::move(handlers)));
}

void SpeechAnalyzerPocketSphinx::holdLoadsForTest(std::function<void()> beforeLoad) {
    std::lock_guard lock(pool_->mutex);
    pool_->beforeLoad = std::move(beforeLoad);
}

}  // namespace korvane::platform
