// The yardstick of the start-up benchmark: a Qt program with one plain window of the size of
// the word list's main window, started and shown as simply as Qt allows.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("frmTrivial"));
    window.resize(849, 578);
    window.show();
    return QApplication::exec();
}
