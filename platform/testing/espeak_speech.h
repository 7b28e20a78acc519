#pragma once

// espeakSpeech: real speech for tests, made at test time by espeak-ng (a Debian package the
// bootstrap installs): `text` spoken and returned as 16 kHz mono float samples, with the given
// silence before and after, and optionally espeak-ng's own options before the text (a voice such
// as {"-v", "en+f4"}, a pitch). The voice's own rate is resampled linearly, which is plenty for
// tests of the roads audio takes (not of recognition quality). Fails the calling test when
// espeak-ng cannot run. Test code only.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

extern char** environ;

namespace korvane::platform::testing {

namespace espeak_detail {

inline std::uint32_t readLittle(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The 16-bit PCM samples and rate of a RIFF/WAVE file; empty when it is not one.
inline std::vector<float> readWave(const std::vector<char>& bytes, double& rate) {
    std::vector<float> samples;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return samples;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = readLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // espeak-ng writing to a pipe leaves the data size unset; the data runs to the end.
        const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && end - body >= 16) {
            channels = static_cast<int>(readLittle(bytes, body + 2, 2));
            rate = readLittle(bytes, body + 4, 4);
            bits = static_cast<int>(readLittle(bytes, body + 14, 2));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && channels >= 1 && bits == 16) {
            const std::size_t frame = static_cast<std::size_t>(channels) * 2;
            for (std::size_t p = body; p + frame <= end; p += frame)
                samples.push_back(
                    static_cast<float>(static_cast<std::int16_t>(readLittle(bytes, p, 2))) /
                    32768.f);
            break;
        }
        at = body + size + (size & 1);
    }
    return samples;
}

}  // namespace espeak_detail

inline std::vector<float> espeakSpeech(const std::string& text, double leadSeconds = 0.5,
                                       double tailSeconds = 1.0,
                                       const std::vector<std::string>& options = {}) {
    constexpr double kRate = 16000.0;
    TempFolder folder;
    const std::string path = (folder.path() / "speech.wav").string();
    std::vector<std::string> arguments = {"espeak-ng", "-w", path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(text);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "espeak-ng could not be started";
        return {};
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    double rate = 0;
    const std::vector<float> voice = espeak_detail::readWave(bytes, rate);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || voice.empty() || rate <= 0) {
        ADD_FAILURE() << "espeak-ng made no speech for \"" << text << "\"";
        return {};
    }
    std::vector<float> samples(static_cast<std::size_t>(leadSeconds * kRate), 0.f);
    const auto count = static_cast<std::size_t>(static_cast<double>(voice.size()) * kRate / rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * rate / kRate;
        const auto left = static_cast<std::size_t>(at);
        const std::size_t right = std::min(left + 1, voice.size() - 1);
        const double weight = at - static_cast<double>(left);
        samples.push_back(static_cast<float>(voice[left] * (1 - weight) + voice[right] * weight));
    }
    samples.resize(samples.size() + static_cast<std::size_t>(tailSeconds * kRate), 0.f);
    return samples;
}

}  // namespace korvane::platform::testing
