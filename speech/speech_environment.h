#pragma once

// SpeechEnvironment: what the speech package takes from the program around it: the platform's
// folders (Paths) and host facts (HostInfo), and the package's process-wide services (the model
// registry, the hub session, the shared model array pool and the host-line reporter). The
// composition root installs one record at start-up, before any engine is made (SpeechServices
// does it for the program); a test installs its own and restores the previous one.
//
// Each service's shared() accessor answers the installed instance; a member left null keeps the
// package's own default, made on first use over the process environment. Paths and HostInfo have
// no default: a component that needs one while none is installed fails with an error saying so
// (code "speech-environment").
//
// Thread-safe: installing and reading take one lock. Whatever the record points to must outlive
// its installation.

#include "core/result.h"

namespace korvane::platform {
class HostInfo;
class Paths;
}  // namespace korvane::platform

namespace korvane::speech {

class DownloadSession;
class MLArrayCache;
class ModelRegistry;
class SystemInfoReporter;

struct SpeechEnvironment {
    const platform::Paths* paths = nullptr;
    const platform::HostInfo* hostInfo = nullptr;
    ModelRegistry* modelRegistry = nullptr;
    const DownloadSession* hubSession = nullptr;
    MLArrayCache* arrayCache = nullptr;
    SystemInfoReporter* systemInfoReporter = nullptr;
};

// Makes `environment` the process's record; returns the one it replaces.
SpeechEnvironment installSpeechEnvironment(const SpeechEnvironment& environment);

// The installed record (all null before any installation).
SpeechEnvironment speechEnvironment();

// The installed folders and host, or an error naming the missing one.
Result<const platform::Paths*> speechPaths();
Result<const platform::HostInfo*> speechHostInfo();

}  // namespace korvane::speech
