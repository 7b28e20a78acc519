#include "island/views/island_view_model.h"

#include "island/island_model.h"

namespace korvane {

IslandViewModel::IslandViewModel(IslandModel& model, QObject* parent)
    : QObject(parent), model_(model), floatingLayer_(model.floating()) {
    actions_.setParent(this);
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(model_.presentation.subscribe(follow));
    watches_.push_back(model_.metrics.subscribe(follow));
    watches_.push_back(model_.tab.subscribe(follow));
    watches_.push_back(model_.notice.subscribe(follow));
    frame_ = IslandOutlineFrame::make(model_.metrics.get(), model_.presentation.get(),
                                      model_.tab.get(), model_.notice.get());
}

IslandViewModel::~IslandViewModel() = default;

void IslandViewModel::setActions(IslandActions actions) {
    actions_.setRecord(std::move(actions));
}

const IslandActions& IslandViewModel::actions() const {
    return actions_.record();
}

void IslandViewModel::keepModel(std::unique_ptr<IslandModel> model) {
    ownModel_ = std::move(model);
}

double IslandViewModel::windowWidth() const {
    return model_.metrics.get().windowFrame.width;
}

double IslandViewModel::windowHeight() const {
    return model_.metrics.get().windowFrame.height;
}

void IslandViewModel::refresh() {
    frame_ = IslandOutlineFrame::make(model_.metrics.get(), model_.presentation.get(),
                                      model_.tab.get(), model_.notice.get());
    Q_EMIT layoutChanged();
}

}  // namespace korvane
