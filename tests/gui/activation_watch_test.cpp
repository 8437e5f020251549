// The activation event: the first activation and each return from another window of the
// program, but no return from a modal window, a drop-down list or a menu.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "activation_watch.h"
#include "form.h"

using lex::Form;

class ActivationWatchTest : public QObject {
    Q_OBJECT
  private slots:
    void returnsFromModelessWindowsOnly();
};

void ActivationWatchTest::returnsFromModelessWindowsOnly() {
    Form main;
    main.setClientSize(200, 100);
    int activations = 0;
    new lex::ActivationWatch(&main, [&activations] { ++activations; });
    auto activate = [](QWidget& w) {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    };
    QVERIFY(activate(main));
    QCOMPARE(activations, 1); // the first activation

    // Back from a modeless window of the program.
    Form other;
    other.setClientSize(100, 50);
    QVERIFY(activate(other));
    QVERIFY(activate(main));
    QCOMPARE(activations, 2);

    // Back from a modal window, only hidden or gone: no activation.
    {
        Form modal;
        modal.setClientSize(100, 50);
        modal.setWindowModality(Qt::ApplicationModal);
        QVERIFY(activate(modal));
        modal.hide();
        QVERIFY(activate(main));
        QCOMPARE(activations, 2);
        QVERIFY(activate(modal));
    }
    QVERIFY(activate(main));
    QCOMPARE(activations, 2);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QMessageBox::information(&main, QStringLiteral("t"), QStringLiteral("t"));
    QVERIFY(activate(main));
    QCOMPARE(activations, 2);

    // Back from a drop-down list: none either.
    auto* combo = new QComboBox(main.client());
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->showPopup();
    QTRY_VERIFY(QGuiApplication::focusWindow() != main.windowHandle());
    combo->hidePopup();
    QVERIFY(activate(main));
    QCOMPARE(activations, 2);

    // The modeless window again, after all that.
    QVERIFY(activate(other));
    QVERIFY(activate(main));
    QCOMPARE(activations, 3);
}

QTEST_MAIN(ActivationWatchTest)
#include "activation_watch_test.moc"
