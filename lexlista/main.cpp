// The word-list program: one instance per executable path, a splash window while the
// dictionaries load, then the main window with its about and search windows.
#include "about.h"
#include "application.h"
#include "hint_window.h"
#include "list_menu.h"
#include "program_start.h"
#include "search.h"

int main(int argc, char* argv[]) {
    lex::Application app(argc, argv);
    if (lex::BeginProgram(argc, argv, "Lexlista", "Lexlista List Words")) return 0;

    auto* main = new lex::TfrmListMenu;
    lex::frmAbout = new lex::TfrmAbout(main);
    lex::frmSearch = new lex::TfrmSearch(main);
    lex::ApplicationHint = "Lexlista Polyglossar - List";

    const int code = lex::RunMessageLoop(main);
    delete main;
    lex::EndProgram();
    return code;
}
