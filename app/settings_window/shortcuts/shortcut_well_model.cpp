#include "app/settings_window/shortcuts/shortcut_well_model.h"

#include <QTimer>

#include "app/settings_window/shortcuts/shortcut_availability.h"
#include "ui/text/qt_string.h"

namespace korvane {

ShortcutWellModel::ShortcutWellModel(ShortcutWellBinding binding, ShortcutOwner owner,
                                     std::vector<ShortcutMode> allowedModes,
                                     ShortcutCaptureEnvironment capture, QObject* parent)
    : QObject(parent),
      binding_(std::move(binding)),
      owner_(owner),
      allowedModes_(std::move(allowedModes)),
      capture_(capture),
      refusedKeys_(capture.refusedKeys) {
    // The tap answers once the shortcut is written and the capture has ended.
    if (refusedKeys_)
        refusals_ = refusedKeys_->subscribe([this](const auto&) { emit changed(); });
}

std::optional<platform::UnclaimableReason> ShortcutWellModel::refusal(
    const Shortcut& shortcut) const {
    return refusedKeys_ ? shortcutRefusal(shortcut, refusedKeys_->get()) : std::nullopt;
}

ShortcutWellModel::~ShortcutWellModel() = default;

QStringList ShortcutWellModel::caps() const {
    QStringList caps;
    for (const std::string& cap : binding_.get().keycaps())
        caps.append(ui::qtString(cap));
    return caps;
}

QString ShortcutWellModel::text() const {
    return ui::qtString(binding_.get().text());
}

bool ShortcutWellModel::warns() const {
    const Shortcut shortcut = binding_.get();
    return shortcutWellWarns(shortcut, owner_, binding_.conflict(shortcut, owner_),
                             refusal(shortcut));
}

void ShortcutWellModel::setEditing(bool editing) {
    if (editing == editing_)
        return;
    editing_ = editing;
    // A closed editor takes no more keys.
    if (!editing)
        capture_.stop();
    emit changed();
}

QString ShortcutWellModel::caption() const {
    return binding_.caption ? ui::qtString(binding_.caption()) : QString();
}

QStringList ShortcutWellModel::modeTitles() const {
    QStringList titles;
    if (allowedModes_.size() < 2)
        return titles;
    for (const ShortcutMode mode : allowedModes_)
        titles.append(ui::qtString(title(mode)));
    return titles;
}

int ShortcutWellModel::modeIndex() const {
    const ShortcutMode mode = binding_.get().mode;
    for (std::size_t i = 0; i < allowedModes_.size(); ++i)
        if (allowedModes_[i] == mode)
            return static_cast<int>(i);
    return -1;
}

bool ShortcutWellModel::recordsKeys() const {
    if (allowedModes_.size() == 1)
        return allowedModes_.front() == ShortcutMode::keyCombo;
    return binding_.get().mode == ShortcutMode::keyCombo;
}

QString ShortcutWellModel::modifierCap() const {
    return ui::qtString(binding_.get().modifierKeycap());
}

bool ShortcutWellModel::eitherSide() const {
    return binding_.get().doubleTapSide == ModifierSide::either;
}

void ShortcutWellModel::setEitherSide(bool either) {
    Shortcut shortcut = binding_.get();
    shortcut.doubleTapSide = either ? ModifierSide::either : ModifierSide::left;
    binding_.set(shortcut);
    emit changed();
}

ShortcutAvailability ShortcutWellModel::availability() const {
    const Shortcut shortcut = binding_.get();
    return shortcutAvailability(shortcut, owner_, binding_.conflict(shortcut, owner_),
                                refusal(shortcut));
}

QString ShortcutWellModel::badgeText() const {
    return ui::qtString(availability().text);
}

QString ShortcutWellModel::badgeSymbol() const {
    return ui::qtString(availability().symbol);
}

QString ShortcutWellModel::badgeTone() const {
    switch (availability().tone) {
        case ShortcutBadgeTone::warning:
            return QStringLiteral("warning");
        case ShortcutBadgeTone::success:
            return QStringLiteral("success");
        case ShortcutBadgeTone::secondary:
            break;
    }
    return QStringLiteral("secondary");
}

void ShortcutWellModel::chooseMode(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= allowedModes_.size())
        return;
    const ShortcutMode mode = allowedModes_[static_cast<std::size_t>(index)];
    // After the picker's own update: the record changes under it only once it is done.
    QTimer::singleShot(0, this, [this, mode] {
        Shortcut shortcut = binding_.get();
        if (shortcut.mode == mode)
            return;
        capture_.stop();
        shortcut.mode = mode;
        binding_.set(shortcut);
        emit changed();
    });
}

void ShortcutWellModel::toggleKeyCapture() {
    toggleCapture(ShortcutCaptureKind::keyCombo);
}

void ShortcutWellModel::toggleModifierCapture() {
    toggleCapture(ShortcutCaptureKind::modifier);
}

void ShortcutWellModel::toggleCapture(ShortcutCaptureKind kind) {
    if (capturing_) {
        const bool same = kind == kind_;
        capture_.stop();
        if (same)
            return;
    }
    kind_ = kind;
    capturing_ = capture_.start(
        kind, binding_.get,
        [this](const Shortcut& captured) {
            binding_.set(captured);
            emit changed();
        },
        [this] {
            capturing_ = false;
            emit changed();
        });
    emit changed();
}

}  // namespace korvane

#include "moc_shortcut_well_model.cpp"
