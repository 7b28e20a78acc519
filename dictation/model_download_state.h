#pragma once

// ModelDownloadState: where a model stands on this computer, as both model managers publish it
// per model id: absent, downloading (with the fraction done), failed (with the error's text) or
// downloaded. A plain value.

#include <string>

namespace korvane {

struct ModelDownloadState {
    enum class Kind { downloading, failed, notDownloaded, downloaded };

    Kind kind = Kind::notDownloaded;
    // 0...1 while downloading; 0 otherwise.
    double fraction = 0;
    // The failure's user-facing text; empty otherwise.
    std::string message;

    static ModelDownloadState downloading(double fraction) {
        return {Kind::downloading, fraction, {}};
    }
    static ModelDownloadState failed(std::string message) {
        return {Kind::failed, 0, std::move(message)};
    }
    static ModelDownloadState notDownloaded() { return {}; }
    static ModelDownloadState downloaded() { return {Kind::downloaded, 0, {}}; }

    bool operator==(const ModelDownloadState&) const = default;
};

}  // namespace korvane
