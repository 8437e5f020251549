// A tiny program for the single-instance test: it runs the guard for its own path, shows
// a minimised window and reports on its standard output what happens:
//   "registered"  it runs as the registered instance;
//   "ended"       the guard sent it away (exit code 0);
//   "activated"   a later start brought its window forward (restored from minimised).
// A line "quit" on its standard input, or the input's end, ends it normally.
#include <QSocketNotifier>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "application.h"
#include "identity.h"
#include "prev_inst.h"

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class ProbeWindow : public QWidget {
  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
            if ((old & Qt::WindowMinimized) && !isMinimized()) Say("activated");
        }
        QWidget::changeEvent(event);
    }
};

} // namespace

int main(int argc, char** argv) {
    lex::ExecutablePath = lex::AbsoluteExecutablePath(argv[0]);
    lex::Application app(argc, argv);
    if (lex::CheckPrevInstance(nullptr, 1)) {
        Say("ended");
        return 0;
    }
    ProbeWindow window;
    window.resize(200, 100);
    window.setWindowState(Qt::WindowMinimized);
    window.show();
    lex::SetPrevInstanceWindow(&window);
    Say("registered");

    std::string input;
    QSocketNotifier stdinReady(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stdinReady, &QSocketNotifier::activated, &app, [&] {
        char buf[256];
        const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got <= 0) {
            stdinReady.setEnabled(false);
            app.quit();
            return;
        }
        input.append(buf, static_cast<size_t>(got));
        if (input.find("quit\n") != std::string::npos) app.quit();
        // A minimised window again, so that the next request shows as "activated" too.
        if (input.find("minimise\n") != std::string::npos) {
            input.erase(input.find("minimise\n"), 9);
            window.setWindowState(window.windowState() | Qt::WindowMinimized);
            Say("minimised");
        }
    });
    const int code = app.exec();
    lex::EndPrevInstance();
    return code;
}
