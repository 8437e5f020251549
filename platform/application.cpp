/*
 * Puts a catch-all around Qt's event delivery and around single calls, and turns whatever was
 * thrown into an error box while the caller gets false.
 */
#include "application.h"

#include "code_page.h"
#include "errors.h"
#include "message_box.h"

namespace lex {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void ShowException(std::exception_ptr error) {
    // Rethrowing lets the handlers below tell the exception's type, so error must not be null;
    // both callers here pass it from inside a catch block.
    try {
        std::rethrow_exception(error);
    } catch (const LexError& e) {
        // The file and line as the system names them, the file's bytes in its code page.
        MessageBox::ShowError(DecodePieces(e.Text()));
    } catch (const std::exception& e) {
        MessageBox::ShowError(DecodePiece(e.what(), UnknownText));
    } catch (...) {
        MessageBox::ShowError(QStringLiteral("Unknown exception"));
    }
}

bool RunGuarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

} // namespace lex
