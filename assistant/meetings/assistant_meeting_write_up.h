#pragma once

// meetingWriteUp: the answer that is a saved session's meeting write-up, as the Meetings page
// labels and shows a recording's notes: among the answers that are not follow-ups inside a
// thread, the newest plain one (no origin) whose output is notes or none; else the newest that is
// a write-up of any kind; else none. Pure function, any thread.

namespace korvane {

struct AssistantSessionAnswer;
struct AssistantSessionRecord;

// Points into `record`'s answers (valid while the record is); null when it has no write-up.
const AssistantSessionAnswer* meetingWriteUp(const AssistantSessionRecord& record);

}  // namespace korvane
