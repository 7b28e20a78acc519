#include "speech/audio/internal/sndfile_source.h"

#include <dlfcn.h>
#include <sndfile.h>

#include <memory>

namespace korvane::speech::internal {

namespace {

// The few libsndfile calls reading needs, found in the library opened at run time.
struct SndfileCalls {
    decltype(&sf_open) open = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_readf_float) readFloat = nullptr;
    decltype(&sf_error) error = nullptr;
    decltype(&sf_strerror) errorText = nullptr;
};

Result<SndfileCalls, std::string> loadSndfile() {
    void* library = ::dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        return fail(
            "Reading this kind of audio file needs libsndfile, which could not be loaded: " +
            std::string(reason != nullptr ? reason : "unknown reason"));
    }
    auto find = [library]<class Call>(Call& call, const char* name) {
        call = reinterpret_cast<Call>(::dlsym(library, name));
        return call != nullptr;
    };
    SndfileCalls calls;
    if (!find(calls.open, "sf_open") || !find(calls.close, "sf_close") ||
        !find(calls.readFloat, "sf_readf_float") || !find(calls.error, "sf_error") ||
        !find(calls.errorText, "sf_strerror")) {
        return fail(std::string("The libsndfile found lacks the calls needed to read audio files"));
    }
    return calls;
}

// Loaded once, on first use, and kept for the rest of the process.
Result<const SndfileCalls*, std::string> sndfile() {
    static const Result<SndfileCalls, std::string> loaded = loadSndfile();
    if (!loaded)
        return fail(loaded.error());
    return &*loaded;
}

class SndfileSource final : public AudioFileSource {
public:
    SndfileSource(const SndfileCalls& calls, SNDFILE* file, int channels)
        : calls_(calls), file_(file), channels_(static_cast<std::size_t>(channels)) {}
    SndfileSource(const SndfileSource&) = delete;
    SndfileSource& operator=(const SndfileSource&) = delete;
    ~SndfileSource() override { calls_.close(file_); }

    Result<std::size_t, std::string> read(std::span<float> interleaved) override {
        const auto frames = static_cast<sf_count_t>(interleaved.size() / channels_);
        if (frames == 0)
            return std::size_t{0};
        const sf_count_t read = calls_.readFloat(file_, interleaved.data(), frames);
        if (read < 0 || calls_.error(file_) != SF_ERR_NO_ERROR)
            return fail(std::string(calls_.errorText(file_)));
        return static_cast<std::size_t>(read);
    }

private:
    const SndfileCalls& calls_;
    SNDFILE* file_;
    std::size_t channels_;
};

}  // namespace

Result<OpenedAudioFile, std::string> openWithLibsndfile(const std::filesystem::path& path) {
    auto calls = sndfile();
    if (!calls)
        return fail(calls.error());
    SF_INFO info{};
    SNDFILE* file = (*calls)->open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        return fail(std::string((*calls)->errorText(nullptr)));
    auto source = std::make_unique<SndfileSource>(**calls, file, info.channels);
    if (info.channels < 1 || info.samplerate < 1)
        return fail(std::string("The file has no audio channels"));
    return OpenedAudioFile{std::move(source),
                           AudioFileFacts{info.channels, info.samplerate, info.frames}};
}

}  // namespace korvane::speech::internal
