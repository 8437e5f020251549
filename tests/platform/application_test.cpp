/*
 * Checks that what an event handler or a guarded piece of work throws ends as a record of the
 * message box while the program runs on. The tests set the box's next answer, cause the error and
 * then read Records(). Answers and records are static state, so they are reset before each test.
 */
#include <QPushButton>
#include <QtTest>

#include "application.h"
#include "errors.h"
#include "message_box.h"

using lex::MessageBox;

// The application object catches what an event handler throws, shows it in the error
// box and carries on.
class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before each test function, so the record counts below start from 0.
    void init() { MessageBox::Reset(); }
    void handlerErrorIsShownAndTheProgramGoesOn();
    void anythingThrownIsCaught();
    void guardedWorkReportsTheError();
};

void ApplicationTest::handlerErrorIsShownAndTheProgramGoesOn() {
    QWidget window;
    QPushButton failing("fail", &window);
    QPushButton working("work", &window);
    working.move(0, 40);
    int worked = 0;
    connect(&failing, &QPushButton::clicked, this,
            [] { throw lex::ConversionError("'1x' is not a valid integer value"); });
    connect(&working, &QPushButton::clicked, this, [&worked] { ++worked; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The answer has to be set before the click, because the box comes up while mouseClick is
    // still delivering the event.
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(&failing, Qt::LeftButton);
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].kind, MessageBox::Kind::Error);
    // The box ends the message with a full stop that the thrown text does not have.
    QCOMPARE(MessageBox::Records()[0].text, QStringLiteral("'1x' is not a valid integer value."));

    // The same button and the others still work.
    QVERIFY(!failing.isDown());
    QTest::mouseClick(&working, Qt::LeftButton);
    QCOMPARE(worked, 1);
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(&failing, Qt::LeftButton);
    QCOMPARE(MessageBox::Records().size(), size_t(2));
}

void ApplicationTest::anythingThrownIsCaught() {
    QPushButton button("fail");
    // An int carries no message, so the box falls back to a general text.
    connect(&button, &QPushButton::clicked, this, [] { throw 42; });
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    // A queued call is an event delivered through the application object.
    QMetaObject::invokeMethod(
        &button, [&button] { button.click(); }, Qt::QueuedConnection);
    // The queued click runs only when events are processed. QTRY_COMPARE does that while it waits;
    // a plain QCOMPARE would still find no record.
    QTRY_COMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].text, QStringLiteral("Unknown exception."));
}

void ApplicationTest::guardedWorkReportsTheError() {
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    // RunGuarded returns false when the work threw and true when it ended normally; the second
    // case must add no record.
    QVERIFY(!lex::RunGuarded([] { throw lex::InOutError("Cannot open file /data/Lexmoria.D01"); }));
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].text, QStringLiteral("Cannot open file /data/Lexmoria.D01."));
    QVERIFY(lex::RunGuarded([] {}));
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    // A message carrying data bytes that are no UTF-8 is read as Windows-1252.
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    // In UTF-8 the byte E9 would open a three-byte sequence, but an apostrophe follows it, so the
    // message cannot be UTF-8.
    lex::RunGuarded([] { throw lex::ConversionError("'caf\xE9' is not a valid integer value"); });
    QCOMPARE(MessageBox::Records()[1].text,
             QStringLiteral("'caf\u00E9' is not a valid integer value."));
}

int main(int argc, char** argv) {
    // The application object must exist before any widget, and it must be this class, since its
    // event delivery does the catching; hence no QTEST_MAIN, which would make a plain
    // QApplication.
    lex::Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "application_test.moc"
