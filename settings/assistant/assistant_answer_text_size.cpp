#include "settings/assistant/assistant_answer_text_size.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double effectiveAssistantAnswerTextSize(double stored) {
    return std::isfinite(stored) ? stored : kAssistantAnswerTextSizeDefault;
}

double drawnAssistantAnswerTextSize(double stored) {
    return std::clamp(effectiveAssistantAnswerTextSize(stored), kAssistantAnswerTextSizeMinimum,
                      kAssistantAnswerTextSizeMaximum);
}

double steppedAssistantAnswerTextSize(double stored, double points) {
    return std::min(std::max(effectiveAssistantAnswerTextSize(stored) + points,
                             kAssistantAnswerTextSizeMinimum),
                    kAssistantAnswerTextSizeMaximum);
}

int assistantAnswerTextPoints(double stored) {
    return static_cast<int>(std::trunc(drawnAssistantAnswerTextSize(stored)));
}

}  // namespace korvane
