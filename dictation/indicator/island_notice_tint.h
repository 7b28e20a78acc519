#pragma once

// IslandNoticeTint: the tint of a dictation message that the island shows as a notice of the
// ridud, by the kind of dictation it came from. Plain values.

namespace korvane {

enum class IslandNoticeTint { plain, translation, cleanup, edit, reminder, failure };

}  // namespace korvane
