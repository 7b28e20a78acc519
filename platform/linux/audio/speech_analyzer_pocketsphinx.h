#pragma once

// SpeechAnalyzerPocketSphinx: the speech analyser over PocketSphinx and the models the system has
// installed. Each locale is one folder under the model root (Debian's pocketsphinx-en-us installs
// /usr/share/pocketsphinx/model/en-us): the acoustic model in a folder of the same name, the
// language model "<name>.lm.bin" and the dictionary "cmudict-<name>.dict". Its input is 16 kHz
// mono.
//
// An analysis decodes on a thread of its own, in 0.1-second steps, and follows PocketSphinx's voice
// activity: a partial hypothesis of the utterance under way is a volatile result (given when it
// changes), and the hypothesis at the end of an utterance (speech followed by silence, or the end
// of the input) is a final result. Loaded decoders are kept for later analyses of the same locale,
// since loading takes most of a second. Analysed buffers are kept for the next copied input, so a
// steady stream allocates nothing per buffer. Cancelling returns at once: a decoder still loading
// finishes on the analysis's thread, which then keeps it for a later analysis and ends, reporting
// nothing more.
//
// The installed locales are the model folders present. The program cannot install others (they
// come with the system's packages): asking to install one answers "speech.assetsNotAvailable".
// Reservations are kept in memory, for installed locales only, up to one per installed locale.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/speech_analyzer.h"

namespace korvane::platform {

class SpeechAnalyzerPocketSphinx final : public SpeechAnalyzer {
public:
    static constexpr const char* kSystemModelRoot = "/usr/share/pocketsphinx/model";

    explicit SpeechAnalyzerPocketSphinx(std::filesystem::path modelRoot = kSystemModelRoot);
    ~SpeechAnalyzerPocketSphinx() override;
    SpeechAnalyzerPocketSphinx(const SpeechAnalyzerPocketSphinx&) = delete;
    SpeechAnalyzerPocketSphinx& operator=(const SpeechAnalyzerPocketSphinx&) = delete;

    std::optional<std::string> supportedLocale(std::string_view locale) const override;
    // The locales whose language models are installed.
    std::vector<std::string> supportedLocales() const override { return installedLocales(); }
    // BCP-47 identifiers ("en-US") of the locales whose model files are all present.
    std::vector<std::string> installedLocales() const override;
    Result<std::unique_ptr<SpeechAssetInstallation>> assetInstallationRequest(
        std::string_view locale) override;
    std::vector<std::string> reservedLocales() const override;
    std::size_t maximumReservedLocales() const override;
    bool reserve(const std::string& locale) override;
    void release(const std::string& locale) override;
    std::optional<SpeechAudioFormat> bestAvailableAudioFormat(
        std::string_view locale) const override;
    Result<std::unique_ptr<SpeechAnalysis>> start(std::string_view locale,
                                                  SpeechReporting reporting,
                                                  SpeechResultHandlers handlers) override;

    // Runs `beforeLoad` on an analysis's thread before it loads a decoder, so that a test can
    // hold the load; none: loads go on at once.
    void holdLoadsForTest(std::function<void()> beforeLoad);

    struct DecoderPool;

private:
    const std::filesystem::path modelRoot_;
    std::shared_ptr<DecoderPool> pool_;
    mutable std::mutex mutex_;
    std::vector<std::string> reserved_;
};

}  // namespace korvane::platform
