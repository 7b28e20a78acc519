#include "speech/diarization/offline/profiling_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace korvane::speech {

StandardErrorWriter processStandardError() {
    return [](std::string_view bytes) -> Result<void> {
        while (!bytes.empty()) {
            const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return fail("io", std::strerror(errno));
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    };
}

void writeProfilingLine(const StandardErrorWriter& writer, std::string_view text,
                        const AppLogger& failureLogger) {
    if (!writer)
        return;
    std::string line = "[Profiling] ";
    line.append(text);
    line.push_back('\n');
    if (auto written = writer(line); !written)
        failureLogger.warning("Failed to write profiling log: {}",
                              privateValue(written.error().message));
}

}  // namespace korvane::speech
