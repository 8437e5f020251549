// The vocabulary test program: one instance per executable path, a splash window while the
// dictionaries and sentences load, then the test menu, from which the test windows open.
#include <QApplication>
#include <QString>
#include <vector>

#include "application.h"
#include "form.h"
#include "hint_window.h"
#include "host.h"
#include "identity.h"
#include "prev_inst.h"
#include "qt_host.h"
#include "splash.h"
#include "test_menu.h"

int main(int argc, char* argv[]) {
    lex::Application app(argc, argv);
    lex::ExecutablePath = lex::AbsoluteExecutablePath(argc > 0 ? argv[0] : "Lexprova");
    if (lex::CheckPrevInstance(nullptr, 1)) return 0;

    lex::ApplicationTitle = "Lexprova Test Words";
    QApplication::setApplicationName(QStringLiteral("Lexprova"));
    // The test menu ends the program itself (TermAppl), also while test windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    lex::QtHost host;
    lex::SetHost(&host);

    lex::frmSplash = new lex::TfrmSplash;
    lex::frmSplash->show();
    lex::frmSplash->repaint();
    QApplication::processEvents();

    auto* main = new lex::TfrmTestMenu;
    lex::SetPrevInstanceWindow(main);
    lex::ApplicationHint = "Lexprova Polyglossar - Test";

    main->show();
    main->raise();
    main->activateWindow();
    const int code = QApplication::exec();

    // The windows still open go without their close handlers: a test window keeps no
    // bounds and a test set's run is not recorded.
    std::vector<lex::Form*> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<lex::Form*>(top); form && form != main) open.push_back(form);
    for (lex::Form* form : open)
        delete form;
    delete main;
    lex::EndPrevInstance();
    lex::SetHost(nullptr);
    return code;
}
