#include "core/scheduling/thread_name.h"

#include <pthread.h>

#include <string>

namespace korvane {

void nameThread(std::thread& thread, std::string_view name) {
    const std::string kept(name.substr(0, 15));
    pthread_setname_np(thread.native_handle(), kept.c_str());
}

}  // namespace korvane
