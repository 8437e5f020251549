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
    // Drop-down lists, menus and tool tips are no windows of their own in this sense:
    // coming back from one is no activation.
    if (now && (now->type() == Qt::Popup || now->type() == Qt::ToolTip)) return;
    QWindow* mine = window_->windowHandle();
    if (now && now == mine && (!activatedOnce_ || lastFocus_ != mine)) {
        activatedOnce_ = true;
        handler_();
    }
    if (now) lastFocus_ = now;
}

} // namespace lex
