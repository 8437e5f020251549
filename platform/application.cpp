#include "application.h"

#include "code_page.h"
#include "message_box.h"

namespace lex {

namespace {

// Messages of the core carry file names (UTF-8 on this system) and data bytes (a
// Windows code page); valid UTF-8 is taken as such, anything else as Windows-1252.
QString MessageText(const char* what) {
    const QByteArray bytes(what);
    const QString utf8 = QString::fromUtf8(bytes);
    if (!utf8.contains(QChar::ReplacementCharacter)) return utf8;
    return DecodeText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), 0);
}

} // namespace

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
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        MessageBox::ShowError(MessageText(e.what()));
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
