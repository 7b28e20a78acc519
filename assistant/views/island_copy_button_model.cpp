#include "assistant/views/island_copy_button_model.h"

#include <QPointer>
#include <chrono>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"

namespace korvane {

IslandCopyButtonModel::IslandCopyButtonModel(platform::Pasteboard* pasteboard, Scheduler* timers,
                                             QObject* parent)
    : QObject(parent), pasteboard_(pasteboard), timers_(timers) {}

IslandCopyButtonModel::~IslandCopyButtonModel() = default;

void IslandCopyButtonModel::setHelp(const QString& help) {
    if (help == help_)
        return;
    help_ = help;
    emit changed();
}

void IslandCopyButtonModel::setShortcutLabel(const QString& label) {
    if (label == shortcutLabel_)
        return;
    shortcutLabel_ = label;
    emit changed();
}

QString IslandCopyButtonModel::symbol() const {
    return copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

QString IslandCopyButtonModel::tooltip() const {
    if (copied_)
        return QString::fromStdString(localized("IslandCopyButton", "Copied"));
    if (shortcutLabel_.isEmpty())
        return help_;
    return help_ + QStringLiteral("  ") + shortcutLabel_;
}

bool IslandCopyButtonModel::copy(const QString& text) {
    if (text.isEmpty() || !pasteboard_)
        return false;
    pasteboard_->writeText(text.toStdString());
    const bool wasCopied = copied_;
    copied_ = true;
    if (timers_) {
        // Forget the resets that already fired (they fire oldest first) before adding this one.
        for (; resetsFired_ > 0 && !resets_.empty(); --resetsFired_)
            resets_.pop_front();
        resets_.push_back(timers_->after(std::chrono::milliseconds(kCopiedMilliseconds),
                                         [model = QPointer<IslandCopyButtonModel>(this)] {
                                             if (model)
                                                 model->endCopied();
                                         }));
    }
    if (!wasCopied)
        emit changed();
    return true;
}

void IslandCopyButtonModel::endCopied() {
    ++resetsFired_;
    if (!copied_)
        return;
    copied_ = false;
    emit changed();
}

}  // namespace korvane

#include "moc_island_copy_button_model.cpp"
