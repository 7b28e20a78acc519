#include "island/views/strip/island_voice_level.h"

namespace korvane {

IslandVoiceLevel::IslandVoiceLevel(Observable<float>& level, QObject* parent)
    : QObject(parent), level_(level) {
    watch_ = level_.subscribe([this](float) { emit levelChanged(); });
}

}  // namespace korvane

#include "moc_island_voice_level.cpp"
