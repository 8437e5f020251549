#include "activation_watch.h"

#include <QGuiApplication>
#include <QWidget>
#include <utility>

namespace lex {

ActivationWatch::ActivationWatch(QWidget* window, std::function<void()> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* now) { FocusWindowChanged(now); });
}

void ActivationWatch::FocusWindowChanged(QWindow* now) {
    // No window of the program has the focus (another program has it, or none does).
    if (!now) return;
    // Drop-down lists, menus and tool tips are no windows of their own in this sense:
    // coming back from one is no activation.
    if (now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
    QWindow* mine = window_->windowHandle();
    // A window that is gone (a closed message box) reads as another window.
    const bool fromOther = lastFocus_ != now;
    const bool fromModal = lastModal_;
    lastFocus_ = now;
    lastModal_ = now->modality() != Qt::NonModal;
    if (now != mine) return;
    if (activatedOnce_ && (!fromOther || fromModal)) return;
    activatedOnce_ = true;
    handler_();
}

} // namespace lex
