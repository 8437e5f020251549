/*
 * Keeps one running instance per executable path. CheckPrevInstance opens an instance block for
 * the path and turns its outcome into the answer whether this process must end; the block's
 * activationRequested signal later brings the remembered window forward. Both globals are
 * QPointers, so they turn null by themselves when the application object or the window is
 * destroyed.
 */
#include "prev_inst.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "identity.h"
#include "instance_block.h"

namespace lex {

std::string InstanceMappingName;
bool InstanceRegistered = true;

namespace {

QPointer<InstanceBlock> g_block;
QPointer<QWidget> g_window;

std::string GuardedPath() {
    if (!ExecutablePath.empty()) return ExecutablePath;
    const QStringList args = QCoreApplication::arguments();
    return AbsoluteExecutablePath(args.isEmpty() ? std::string() : args.front().toStdString());
}

} // namespace

bool CheckPrevInstance(QWidget* window, int maximum) {
    const std::string path = GuardedPath();
    InstanceMappingName = InstanceBlock::BlockName(path);
    if (window) g_window = window;
    if (!g_block) {
        g_block = new InstanceBlock(QCoreApplication::instance());
        QObject::connect(g_block, &InstanceBlock::activationRequested, g_block, [] {
            if (g_window) BringWindowForward(g_window);
        });
    }
    switch (g_block->Open(path, maximum)) {
    case InstanceBlock::Outcome::Registered:
        InstanceRegistered = true;
        return false;
    case InstanceBlock::Outcome::Yielded:
        InstanceRegistered = false;
        return true;
    case InstanceBlock::Outcome::Failed:
        break;
    }
    // A block that could not be opened ends this instance just as a yield does.
    InstanceRegistered = false;
    return true;
}

void SetPrevInstanceWindow(QWidget* window) {
    g_window = window;
}

void EndPrevInstance() {
    if (g_block) g_block->Close();
    InstanceMappingName.clear();
}

void BringWindowForward(QWidget* window) {
    if (!window) return;
    // Clears the minimised bit alone, so a window that was maximised before comes back maximised.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

} // namespace lex
