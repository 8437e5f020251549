#include "program_start.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include "host.h"
#include "identity.h"
#include "prev_inst.h"
#include "qt_host.h"
#include "splash.h"

namespace lex {

namespace {

QtHost& ProgramHost() {
    static QtHost host;
    return host;
}

} // namespace

bool BeginProgram(int argc, char* argv[], const char* programName, const std::string& title) {
    ExecutablePath = AbsoluteExecutablePath(argc > 0 ? argv[0] : programName);
    if (CheckPrevInstance(nullptr, 1)) return true;

    // Set before the splash window exists: its title label is made from it.
    ApplicationTitle = title;
    QApplication::setApplicationName(QString::fromLatin1(programName));
    // The main window ends the program itself (TermAppl), also while other windows are up.
    QApplication::setQuitOnLastWindowClosed(false);
    SetHost(&ProgramHost());

    frmSplash = new TfrmSplash;
    frmSplash->show();
    frmSplash->repaint();
    QApplication::processEvents();
    return false;
}

int RunMessageLoop(QWidget* main) {
    SetPrevInstanceWindow(main);
    main->show();
    main->raise();
    main->activateWindow();
    return QApplication::exec();
}

void EndProgram() {
    EndPrevInstance();
    SetHost(nullptr);
}

} // namespace lex
