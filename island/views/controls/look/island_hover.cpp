#include "island/views/controls/look/island_hover.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace korvane {
namespace {

IslandHover* existingHover(const QQuickItem* item) {
    return qobject_cast<IslandHover*>(qmlAttachedPropertiesObject<IslandHover>(item, false));
}

// Readers below `item` that may have looked for their scope before it became one look again.
void refreshReadersUnder(const QQuickItem* item) {
    for (const QQuickItem* child : item->childItems()) {
        auto* hover = existingHover(child);
        if (hover != nullptr && hover->isScope())
            continue;
        if (hover != nullptr)
            hover->findScope();
        refreshReadersUnder(child);
    }
}

}  // namespace

IslandHover::IslandHover(QObject* attachee) : QObject(attachee) {
    if (auto* item = qobject_cast<QQuickItem*>(attachee))
        connect(item, &QQuickItem::parentChanged, this, &IslandHover::findScope);
    findScope();
}

IslandHover* IslandHover::qmlAttachedProperties(QObject* object) {
    return new IslandHover(object);
}

IslandHover* IslandHover::scopeOf(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        auto* hover = existingHover(item);
        if (hover != nullptr && hover->isScope())
            return hover;
    }
    return nullptr;
}

void IslandHover::setLit(bool lit) {
    becomeScope();
    if (lit_ == lit)
        return;
    lit_ = lit;
    emit hoveredChanged();
}

void IslandHover::setArrivals(int arrivals) {
    becomeScope();
    if (arrivals_ == arrivals)
        return;
    arrivals_ = arrivals;
    emit bouncesChanged();
}

int IslandHover::fadeMilliseconds() const {
    if (isScope_)
        return fadeMilliseconds_;
    return scope_ ? scope_->fadeMilliseconds() : 0;
}

void IslandHover::setFadeMilliseconds(int milliseconds) {
    becomeScope();
    if (fadeMilliseconds_ == milliseconds)
        return;
    fadeMilliseconds_ = milliseconds;
    emit fadeMillisecondsChanged();
}

bool IslandHover::hovered() const {
    if (isScope_)
        return lit_;
    return scope_ && scope_->hovered();
}

int IslandHover::bounces() const {
    if (isScope_)
        return arrivals_;
    return scope_ ? scope_->bounces() : 0;
}

void IslandHover::becomeScope() {
    if (isScope_)
        return;
    const bool wasHovered = hovered();
    const int hadBounces = bounces();
    isScope_ = true;
    disconnect(scopeHovered_);
    disconnect(scopeBounces_);
    scope_.clear();
    if (wasHovered != hovered())
        emit hoveredChanged();
    if (hadBounces != bounces())
        emit bouncesChanged();
    if (auto* item = qobject_cast<QQuickItem*>(parent())) {
        // Labels are often given to a button after it is made (a control's contentItem).
        connect(item, &QQuickItem::childrenChanged, this, [item] { refreshReadersUnder(item); });
        refreshReadersUnder(item);
    }
}

void IslandHover::findScope() {
    if (isScope_)
        return;
    auto* item = qobject_cast<QQuickItem*>(parent());
    IslandHover* scope = item ? scopeOf(item->parentItem()) : nullptr;
    if (scope == scope_)
        return;
    const bool wasHovered = hovered();
    disconnect(scopeHovered_);
    disconnect(scopeBounces_);
    scope_ = scope;
    if (scope_) {
        scopeHovered_ = connect(scope_, &IslandHover::hoveredChanged, this, &IslandHover::hoveredChanged);
        scopeBounces_ = connect(scope_, &IslandHover::bouncesChanged, this, &IslandHover::bouncesChanged);
    }
    if (wasHovered != hovered())
        emit hoveredChanged();
}

}  // namespace korvane

#include "moc_island_hover.cpp"
