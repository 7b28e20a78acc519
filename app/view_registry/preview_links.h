#pragma once

// PreviewLinks: where the ways out of a previewed view lead in the views registry. A view model's
// links to the rest of the program (its environment's callbacks: another window, the sheet's
// dismissal, the island's requests) are followed here instead; each following is announced and
// nothing else happens, so that the check of every control sees a press that left the view. A
// preview makes one and hands it to its view model as that model's QObject child, which it then
// outlives by nothing. Main thread.

#include <QObject>
#include <functional>

namespace korvane::app {

class PreviewLinks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A link that announces itself when followed, whatever it is handed.
    template <class... Args>
    std::function<void(Args...)> link() {
        return [this](Args...) { emit followed(); };
    }

signals:
    void followed();
};

}  // namespace korvane::app
