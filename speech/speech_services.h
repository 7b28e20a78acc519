#pragma once

// SpeechServices: the speech package's process-wide services made over one platform, as the
// composition root keeps them: the model registry (over the process environment), the hub session
// (one HTTP client with the registry's proxies), the shared model array pool (budget 100) and the
// host-line reporter. Making one installs it, with the platform's Paths and HostInfo, as the
// package's SpeechEnvironment; destroying it puts back the record it replaced. Tests make one over
// sims to give a test its own services.
//
// Make and destroy on one thread, before the first and after the last engine; the services
// themselves are safe from any thread. `paths` and `hostInfo` must outlive it.

#include <memory>

#include "speech/environment.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

class SpeechServices {
public:
    SpeechServices(const platform::Paths& paths, const platform::HostInfo& hostInfo,
                   Environment variables = processEnvironment());
    ~SpeechServices();
    SpeechServices(const SpeechServices&) = delete;
    SpeechServices& operator=(const SpeechServices&) = delete;

    const SpeechEnvironment& environment() const { return environment_; }

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
    SpeechEnvironment environment_;
    SpeechEnvironment previous_;
};

}  // namespace korvane::speech
