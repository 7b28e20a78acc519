#include "app/journeys/testing/process_resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace korvane::journeys {

namespace {

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string ProcessResources::describe() const {
    std::ostringstream text;
    text << residentMiB() << " MB, " << threadNames.size() << " threads:";
    for (std::size_t i = 0; i < threadNames.size(); ++i)
        text << (i ? ", " : " ") << threadNames[i];
    return text.str();
}

ProcessResources readProcessResources(pid_t pid) {
    ProcessResources read;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::ifstream status(proc / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            read.residentKiB = std::stoul(line.substr(6));
    }
    std::vector<std::pair<long, std::string>> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", error)) {
        const std::string id = task.path().filename().string();
        threads.emplace_back(std::stol(id), firstLine(task.path() / "comm"));
    }
    // The main thread first (its id is the process's), then the others by id: thread ids wrap
    // around like process ids, so a later thread can have a smaller id than the process.
    std::sort(threads.begin(), threads.end(), [pid](const auto& left, const auto& right) {
        return std::pair(left.first != pid, left.first) <
               std::pair(right.first != pid, right.first);
    });
    for (auto& [id, name] : threads)
        read.threadNames.push_back(std::move(name));
    return read;
}

bool mapsLibrary(pid_t pid, const std::string& part) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace korvane::journeys
