#include "speech/speech_environment.h"

#include <mutex>

namespace korvane::speech {
namespace {

std::mutex environmentMutex;
SpeechEnvironment installed;

}  // namespace

SpeechEnvironment installSpeechEnvironment(const SpeechEnvironment& environment) {
    std::lock_guard lock(environmentMutex);
    SpeechEnvironment previous = installed;
    installed = environment;
    return previous;
}

SpeechEnvironment speechEnvironment() {
    std::lock_guard lock(environmentMutex);
    return installed;
}

Result<const platform::Paths*> speechPaths() {
    if (const auto* paths = speechEnvironment().paths)
        return paths;
    return fail("speech-environment", "The speech package was given no folders to work in.");
}

Result<const platform::HostInfo*> speechHostInfo() {
    if (const auto* host = speechEnvironment().hostInfo)
        return host;
    return fail("speech-environment", "The speech package was given no host facts.");
}

}  // namespace korvane::speech
