#include "assistant/services/assistant_service_log.h"

#include "core/logger.h"

namespace korvane {

const Logger& assistantServiceLog() {
    static const Logger* const log = new Logger("app.korvane", "Assistant");
    return *log;
}

}  // namespace korvane
