#pragma once

// The program's speech locales and assets, shared by every coordinator's transcribers and by the
// views that list the speech languages, as the program's composition root built them over the
// platform's speech analyser; read before that, the program stops with a line naming this
// accessor. Main thread.

namespace korvane {

class SpeechAssets;

SpeechAssets& sharedSpeechAssets();

}  // namespace korvane
