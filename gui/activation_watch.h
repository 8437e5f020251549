// The activation event of a window: it runs each time the window becomes the program's
// active window after another of the program's windows was active (or none yet). A return
// from another program leaves the last active window as it was and is no activation, and
// neither is the return from a drop-down list, a menu or a tool tip. A modal window closing
// (a message box, a modal dialog) hands the activation back to the window it came from:
// that is no activation either, except as the window's first one.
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
    // The window that had the focus last was modal (it may be gone by now).
    bool lastModal_ = false;
};

} // namespace lex
