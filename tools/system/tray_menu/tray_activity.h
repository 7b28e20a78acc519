#pragma once

// TrayActivity: what the dictation does now, as the tray shows it in its icon and menu: at rest,
// recording, or transcribing what was said. Plain value, any thread.

namespace korvane {

enum class TrayActivity { idle, recording, processing };

}  // namespace korvane
