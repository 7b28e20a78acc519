// ModelHub's per-repository lock.

#include <system_error>
#include <unordered_map>

#include "speech/models/model_hub.h"

namespace korvane::speech {

std::unique_lock<std::mutex> ModelHub::lockRepository(const std::filesystem::path& repoFolder) {
    // One mutex per folder for the life of the process: the set of repositories is small, and a
    // mutex that could be erased while another thread waits on it would be unsafe.
    static std::mutex tableMutex;
    static auto* table = new std::unordered_map<std::string, std::unique_ptr<std::mutex>>();
    std::error_code error;
    auto key = std::filesystem::weakly_canonical(repoFolder, error);
    if (error)
        key = repoFolder;
    std::mutex* folderMutex = nullptr;
    {
        std::lock_guard guard(tableMutex);
        auto& slot = (*table)[key.lexically_normal().string()];
        if (!slot)
            slot = std::make_unique<std::mutex>();
        folderMutex = slot.get();
    }
    return std::unique_lock<std::mutex>(*folderMutex);
}

}  // namespace korvane::speech
