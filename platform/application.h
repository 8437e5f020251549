// The application object. Like the form library it stands in for, it catches every
// exception that leaves an event handler, shows it in the standard error box, and lets
// the program go on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace lex {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the standard error box for an exception: its message (what()), or a general
// text for an exception that is not a std::exception.
void ShowException(std::exception_ptr error);

// Runs work; an exception leaving it is shown with ShowException. False when one was.
// For code that runs outside an event handler, such as a window's creation.
bool RunGuarded(const std::function<void()>& work);

} // namespace lex
