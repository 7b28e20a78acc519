#pragma once

// The conversation languages the Setup tab offers: the languages of the speech transcriber's
// installed recognisers (SpeechAssets::supportedSpeechLanguages, named and ordered through ICU),
// with the current meeting language appended when it is not among them. The list is worked out
// on a worker executor, once per run (SpeechAssets keeps it), and reported on the main queue, so
// the tab never waits for the recognisers' folders to be read.

#include <functional>
#include <string>
#include <vector>

#include "settings/dictation/translation_language.h"

namespace korvane {

class Executor;
class SpeechAssets;

// Loads the languages offered with `code` included and hands them to `done` on the main queue.
using LoadSpeechLanguages = std::function<void(
    const std::string& code, std::function<void(std::vector<TranslationLanguage>)> done)>;

// A loader over `assets` that reads on `worker` and reports on `mainQueue`; all three outlive
// every load it starts.
LoadSpeechLanguages speechLanguagesOffMainThread(const SpeechAssets& assets, Executor& worker,
                                                 Executor& mainQueue);

}  // namespace korvane
