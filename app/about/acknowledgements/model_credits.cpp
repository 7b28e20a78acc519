#include "app/about/acknowledgements/model_credits.h"

#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"

namespace korvane::app {

std::vector<SpeechModelCredit> speechModelCredits() {
    std::vector<SpeechModelCredit> credits;
    for (const ASRModel& model : ASRModel::all())
        credits.push_back(
            {model.name, model.vendor, model.basedOn, model.license, model.licenseURL});
    return credits;
}

std::vector<PolishModelCredit> polishModelCredits(const InstalledModelRecords& installed) {
    std::vector<PolishModelCredit> credits;
    for (const PolishModel& model : PolishModel::all()) {
        const auto record = installed.find(model.id);
        credits.push_back(
            {model.symbol, model.name, model.vendor, model.license, model.licenseURL,
             record == installed.end() ? std::nullopt : std::optional(record->second.revision)});
    }
    return credits;
}

}  // namespace korvane::app
