// The word-list program: one instance per executable path, a splash window while the
// dictionaries load, then the main window with its about and search windows.
#include <QString>

#include "about.h"
#include "application.h"
#include "hint_window.h"
#include "host.h"
#include "identity.h"
#include "list_menu.h"
#include "prev_inst.h"
#include "qt_host.h"
#include "search.h"
#include "splash.h"

int main(int argc, char* argv[]) {
    lex::Application app(argc, argv);
    lex::ExecutablePath = lex::AbsoluteExecutablePath(argc > 0 ? argv[0] : "Lexlista");
    if (lex::CheckPrevInstance(nullptr, 1)) return 0;

    lex::ApplicationTitle = "Lexlista List Words";
    QApplication::setApplicationName(QStringLiteral("Lexlista"));
    // The main window ends the program itself (TermAppl), also while the about window is up.
    QApplication::setQuitOnLastWindowClosed(false);
    lex::QtHost host;
    lex::SetHost(&host);

    lex::frmSplash = new lex::TfrmSplash;
    lex::frmSplash->show();
    lex::frmSplash->repaint();
    QApplication::processEvents();

    auto* main = new lex::TfrmListMenu;
    lex::SetPrevInstanceWindow(main);
    lex::frmAbout = new lex::TfrmAbout(main);
    lex::frmSearch = new lex::TfrmSearch(main);
    lex::ApplicationHint = "Lexlista Polyglossar - List";

    main->show();
    main->raise();
    main->activateWindow();
    const int code = QApplication::exec();
    delete main;
    lex::EndPrevInstance();
    lex::SetHost(nullptr);
    return code;
}
