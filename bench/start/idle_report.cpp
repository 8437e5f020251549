// Linked into a program started by the start-up benchmark: when the program's main window
// (the top-level widget named by LEXBENCH_IDLE_WINDOW) has painted for the first time and
// the event loop has run dry once after that, one byte goes to the descriptor named by
// LEXBENCH_IDLE_FD and the process ends at once.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

namespace {

class IdleReport : public QObject {
  public:
    IdleReport(int fd, QString window) : fd_(fd), window_(std::move(window)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == window_) {
                painted_ = true;
                // A zero timer fires once the events queued until now are handled.
                QTimer::singleShot(0, [fd = fd_] {
                    const char done = 1;
                    [[maybe_unused]] const ssize_t written = ::write(fd, &done, 1);
                    ::_exit(0);
                });
            }
        }
        return false;
    }

  private:
    int fd_;
    QString window_;
    bool painted_ = false;
};

void InstallIdleReport() {
    const char* fd = std::getenv("LEXBENCH_IDLE_FD");
    const char* window = std::getenv("LEXBENCH_IDLE_WINDOW");
    if (!fd || !window) return;
    QCoreApplication::instance()->installEventFilter(
        new IdleReport(std::atoi(fd), QString::fromUtf8(window)));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallIdleReport)
