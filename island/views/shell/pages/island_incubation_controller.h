#pragma once

// IslandIncubationController: makes the island engine's asynchronous views (the open island's
// content, made while the pointer dwells and, when the island opens before it is done, while the
// island moves) a short slice at a time, with the event loop turning between two slices. A slice
// ends within kSlice, so an animation's step or a frame waits at most that long behind it; Qt
// Quick's own controller makes views in slices of two thirds of a frame, which held the open's
// frames for as long. Between slices it waits kPause, so a view that waits for its types to load
// in the loader's thread costs no busy loop. Main thread.

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

namespace korvane {

class IslandIncubationController final : public QObject, public QQmlIncubationController {
public:
    static constexpr int kSliceMilliseconds = 3;
    static constexpr int kPauseMilliseconds = 1;

    explicit IslandIncubationController(QObject* parent = nullptr) : QObject(parent) {}

protected:
    void incubatingObjectCountChanged(int incubatingObjectCount) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer slices_;
};

}  // namespace korvane
