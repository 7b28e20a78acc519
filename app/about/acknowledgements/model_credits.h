#pragma once

// The Acknowledgements' rows of the program's model catalogues: every speech model, and every
// language model with the revision of its installed copy. Pure functions over the catalogues.

#include <vector>

#include "app/about/acknowledgements/acknowledgements.h"
#include "dictation/polish_models/installed_model_record.h"

namespace korvane::app {

std::vector<SpeechModelCredit> speechModelCredits();
// `installed`: the install records by model id (none: no model is installed).
std::vector<PolishModelCredit> polishModelCredits(const InstalledModelRecords& installed);

}  // namespace korvane::app
