#pragma once

// The program's speech locales and assets, shared by every coordinator's transcribers and by the
// views that list the speech languages. Made on first use over the platform's ports; main thread.

namespace korvane {

class SpeechAssets;

SpeechAssets& sharedSpeechAssets();

}  // namespace korvane
