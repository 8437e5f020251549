// The vocabulary test program: one instance per executable path, a splash window while the
// dictionaries and sentences load, then the test menu, from which the test windows open.
#include <QApplication>
#include <vector>

#include "application.h"
#include "form.h"
#include "hint_window.h"
#include "program_start.h"
#include "test_menu.h"

int main(int argc, char* argv[]) {
    lex::Application app(argc, argv);
    if (lex::BeginProgram(argc, argv, "Lexprova", "Lexprova Test Words")) return 0;

    auto* main = new lex::TfrmTestMenu;
    lex::ApplicationHint = "Lexprova Polyglossar - Test";

    const int code = lex::RunMessageLoop(main);

    // The windows still open go without their close handlers: a test window keeps no
    // bounds and a test set's run is not recorded.
    std::vector<lex::Form*> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<lex::Form*>(top); form && form != main) open.push_back(form);
    for (lex::Form* form : open)
        delete form;
    delete main;
    lex::EndProgram();
    return code;
}
