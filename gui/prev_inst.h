// The single-instance guard: a program started a second time from the same executable
// path brings the running instance's main window to the front and ends at once.
#pragma once

#include <string>

class QWidget;

namespace lex {

// The block's name, made from the executable's path; empty after the end-of-run step.
extern std::string InstanceMappingName;
// True from the start; cleared when this instance yields to the registered one.
extern bool InstanceRegistered;

// Runs the guard for the executable path the program was started under (ExecutablePath,
// or the application's first argument made absolute when that is not set). True means
// this instance must end now, with exit code 0 and without a message: another instance
// of the same path holds every one of `maximum` slots (it has been asked to come to the
// front), or the block's lock file could be neither created nor opened. Call it once,
// first thing after the application object exists. window may be null: the main window
// is registered with SetPrevInstanceWindow once it exists.
bool CheckPrevInstance(QWidget* window, int maximum);

// The window a later start brings forward (restored first when minimised).
void SetPrevInstanceWindow(QWidget* window);

// The end-of-run step: gives the registration back. It also runs by itself when the
// application object is destroyed, and when the process ends in any other way the
// kernel gives the lock back.
void EndPrevInstance();

// Restores the window when it is minimised, raises it and makes it the active window
// (a hidden window stays hidden).
void BringWindowForward(QWidget* window);

} // namespace lex
