// The steps that the main blocks of both programs share: the executable's path and the
// single-instance guard, the application title, the core's host and the splash window
// before the main window exists; showing the main window and the message loop after it.
#pragma once

#include <string>

class QWidget;

namespace lex {

// Call first thing after the application object exists. True means that this instance
// must end now, with exit code 0 and without a message (another instance of the same path
// runs, or the guard could not be set up). Otherwise the application title is set, the
// core reaches the windows through the Qt host, and the splash window is shown and painted.
// programName stands in for the executable's name when the program got none.
bool BeginProgram(int argc, char* argv[], const char* programName, const std::string& title);

// Registers main as the window a later start brings forward, shows it at the front and runs
// the message loop; the loop's exit code.
int RunMessageLoop(QWidget* main);

// The end of the main block, after the windows are gone: the single-instance registration
// is given back and the core's host removed.
void EndProgram();

} // namespace lex
