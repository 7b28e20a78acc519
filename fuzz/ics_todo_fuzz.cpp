// libFuzzer target for the reminder files: the bytes are one .ics file of a reminders list, read
// as the vdir store reads it, then changed as the program changes a reminder (a new title, a
// timed due with its alarm in place of the alarms not at a place) and written back. Nothing may
// crash or hang; the title and notes handed on are UTF-8, the priority 0 to 9; a change is either
// refused or reads back as asked. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/utf8_sequence.h"
#include "platform/linux/files/internal/ics_todo_file.h"

using namespace korvane;
using namespace korvane::platform;

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto item = platform::internal::icsReadTodo(text, problem);
    if (!item)
        return 0;
    check(isValidUtf8(item->title), "a title that is no UTF-8");
    check(!item->notes || isValidUtf8(*item->notes), "notes that are no UTF-8");
    check(item->priority >= 0 && item->priority <= 9, "a priority outside 0 to 9");

    const WallTime now(std::chrono::seconds(1'781'085'640));  // 2026-06-10T10:00:00Z
    ReminderStoreItem changed = *item;
    changed.title = "Fuzzed title";
    changed.due = ReminderStoreDate{
        .year = 2026, .month = 6, .day = 11, .hour = 17, .timeZone = "Europe/Berlin"};
    std::erase_if(changed.alarms, [](const ReminderStoreAlarm& alarm) {
        return alarm.kind != ReminderStoreAlarm::Kind::location;
    });
    changed.alarms.push_back({.kind = ReminderStoreAlarm::Kind::absolute, .date = now});
    const auto written = platform::internal::icsWriteTodo(text, changed, now);
    if (!written)
        return 0;
    const auto reread = platform::internal::icsReadTodo(*written, problem);
    check(reread.has_value(), "a written file that holds no reminder");
    check(reread->title == changed.title && reread->due == changed.due,
          "a change reported written that the file does not hold");
    return 0;
}
