#pragma once

// DictationState: where the dictation coordinator is: waiting for a shortcut, recording, or
// working on what was recorded or selected (a second action is ignored until it is idle again).
// A plain value.

namespace korvane {

enum class DictationState { idle, recording, processing };

}  // namespace korvane
