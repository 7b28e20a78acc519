#include "app/settings_window/shortcuts/shortcut_row_model.h"

#include "ui/text/qt_string.h"

namespace korvane {

ShortcutRowModel::ShortcutRowModel(Kind kind, std::string label, std::string info,
                                   Behaviour behaviour, std::unique_ptr<ShortcutWellModel> well,
                                   QObject* parent)
    : QObject(parent),
      kind_(kind),
      label_(ui::qtString(label)),
      info_(ui::qtString(info)),
      behaviour_(std::move(behaviour)),
      well_(std::move(well)) {}

ShortcutRowModel::~ShortcutRowModel() = default;

QString ShortcutRowModel::kind() const {
    switch (kind_) {
        case Kind::toggle:
            return QStringLiteral("toggle");
        case Kind::panel:
            return QStringLiteral("panel");
        case Kind::plain:
            break;
    }
    return QStringLiteral("plain");
}

QString ShortcutRowModel::caption() const {
    return behaviour_.caption ? ui::qtString(behaviour_.caption()) : QString();
}

bool ShortcutRowModel::isOn() const {
    return kind_ != Kind::toggle || (behaviour_.isOn && behaviour_.isOn());
}

void ShortcutRowModel::setIsOn(bool on) {
    if (kind_ != Kind::toggle || on == isOn())
        return;
    // A switched-off row takes no more keys.
    if (!on)
        well_->setEditing(false);
    behaviour_.setIsOn(on);
    refresh();
}

bool ShortcutRowModel::restorable() const {
    return kind_ == Kind::panel && behaviour_.restorable && behaviour_.restorable();
}

void ShortcutRowModel::restore() {
    if (restorable())
        behaviour_.restore();
    refresh();
}

void ShortcutRowModel::refresh() {
    emit changed();
    well_->refresh();
}

}  // namespace korvane

#include "moc_shortcut_row_model.cpp"
