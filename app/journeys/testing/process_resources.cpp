#include "app/journeys/testing/process_resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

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
    // The fields after the command's closing parenthesis (the command may hold spaces): the
    // 12th and 13th of them are utime and stime, in clock ticks.
    const std::string stat = firstLine(proc / "stat");
    if (const auto close = stat.rfind(')'); close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        long long ticks = 0;
        for (int i = 1; i <= 13 && fields >> field; ++i)
            if (i >= 12)
                ticks += std::stoll(field);
        read.processorTime = std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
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

std::chrono::milliseconds restingProcessorTime(pid_t pid) {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(1s);
    const auto before = readProcessResources(pid).processorTime;
    std::this_thread::sleep_for(3s);
    return readProcessResources(pid).processorTime - before;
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
