#pragma once

// SpeechAnalyzer: the platform's on-device speech recogniser. A caller picks a supported locale,
// asks which audio format its recogniser takes (none while its model is not installed), starts an
// analysis, appends audio buffers in that format and receives results: volatile ones (the current
// guess at the words of the utterance under way, each replacing the one before) when asked for,
// and final ones (an utterance's settled text). Results carry the space that separates them from
// the text before them, so joining them needs no separator.
//
// A locale's recognition assets may be supported but not installed; an installation request
// downloads and installs them where the platform can (on Linux the recognisers come with the
// system's packages, so there it answers "not available").
//
// Threads: the analyser's members may be called from any thread. An analysis runs on a thread of
// its own: append() only queues a buffer and never waits; results and the end arrive on the
// analysis's thread (or, for an analysis that works synchronously, on the caller's), so handlers
// must be safe from any thread. Implementations:
// platform/linux/audio/speech_analyzer_pocketsphinx.cpp (PocketSphinx with the installed models),
// platform/sim/audio/speech_analyzer_sim.cpp (scripted).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::platform {

// 32-bit float samples, one buffer per channel.
struct SpeechAudioFormat {
    double sampleRate = 16000.0;
    int channelCount = 1;

    bool operator==(const SpeechAudioFormat&) const = default;
    // For log lines, e.g. "16000 Hz, 1 ch, float32".
    std::string description() const;
};

struct SpeechResult {
    std::string text;
    bool isFinal = false;
};

enum class SpeechReporting {
    finalOnly,        // only settled utterances
    volatileResults,  // also the guess at the utterance under way, while it is spoken
};

// How an analysis reports: every result in order, then its end, once: success when it ran to the
// end of its input or was cancelled, else the recogniser's error.
struct SpeechResultHandlers {
    std::function<void(const SpeechResult&)> onResult;
    std::function<void(Result<void>)> onEnd;
};

// One running analysis. Destroying it cancels it.
class SpeechAnalysis {
public:
    virtual ~SpeechAnalysis() = default;

    // Queues one buffer in the analyser's format. Never waits; ignored after finishInput() or
    // cancelAndFinishNow().
    virtual void append(std::vector<float> samples) = 0;
    // The same for samples the caller keeps: they are copied. An analysis that recycles the
    // buffers it has analysed copies into one of them, so a steady stream allocates nothing.
    virtual void appendCopy(std::span<const float> samples) {
        append(std::vector<float>(samples.begin(), samples.end()));
    }
    // Marks the end of the input.
    virtual void finishInput() = 0;
    // Ends the input when that was not done, waits until everything appended was analysed and
    // the last results delivered, and ends the results. Fails with the recogniser's error.
    virtual Result<void> finalizeThroughEndOfInput() = 0;
    // Stops at once: queued input is dropped and the results end. Never fails.
    virtual void cancelAndFinishNow() = 0;
};

// The download and installation of one locale's recognition assets.
class SpeechAssetInstallation {
public:
    virtual ~SpeechAssetInstallation() = default;

    // How much is done, 0 to 1. Safe from any thread, also while downloadAndInstall() runs.
    virtual double fractionCompleted() const = 0;
    // Downloads and installs the assets; blocks until done. Fails with the platform's error.
    virtual Result<void> downloadAndInstall() = 0;
};

class SpeechAnalyzer {
public:
    virtual ~SpeechAnalyzer() = default;

    // The supported locale (a BCP-47 identifier such as "en-US") equivalent to `locale` (same
    // language; the region may differ), or none. Accepts BCP-47 and POSIX forms ("en_GB.UTF-8").
    virtual std::optional<std::string> supportedLocale(std::string_view locale) const = 0;

    // Every locale the analyser can recognise on this computer (BCP-47 identifiers), sorted.
    virtual std::vector<std::string> supportedLocales() const = 0;
    // The supported locales whose recognition assets are installed, sorted.
    virtual std::vector<std::string> installedLocales() const = 0;
    // The installation of the assets of `locale`; none when they are installed already. Fails
    // when they cannot be installed (on Linux: "speech.assetsNotAvailable").
    virtual Result<std::unique_ptr<SpeechAssetInstallation>> assetInstallationRequest(
        std::string_view locale) = 0;

    // Locales whose recognition assets the program holds reserved, and how many it may hold.
    virtual std::vector<std::string> reservedLocales() const = 0;
    virtual std::size_t maximumReservedLocales() const = 0;
    // False when the reservation is refused.
    virtual bool reserve(const std::string& locale) = 0;
    virtual void release(const std::string& locale) = 0;

    // The format the recogniser of `locale` takes; none when it is not installed.
    virtual std::optional<SpeechAudioFormat> bestAvailableAudioFormat(
        std::string_view locale) const = 0;

    // Starts analysing in `locale`; fails when the recogniser cannot start.
    virtual Result<std::unique_ptr<SpeechAnalysis>> start(std::string_view locale,
                                                          SpeechReporting reporting,
                                                          SpeechResultHandlers handlers) = 0;
};

}  // namespace korvane::platform
