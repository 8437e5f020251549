// The activation event of a window: it runs each time the window becomes the program's
// active window after another of the program's windows was active (or none yet). A return
// from another program leaves the last active window as it was and is no activation, and
// neither is the return from a drop-down list, a menu or a tool tip.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

class QWidget;

namespace lex {

class ActivationWatch : public QObject {
    Q_OBJECT
  public:
    // Watches window (which owns the watch) and runs handler at each activation.
    ActivationWatch(QWidget* window, std::function<void()> handler);

  private:
    void FocusWindowChanged(QWindow* now);

    QWidget* window_;
    std::function<void()> handler_;
    bool activatedOnce_ = false;
    QPointer<QWindow> lastFocus_;
};

} // namespace lex
