/*
 * Checks message boxes without anybody clicking. A test queues the answers first, then calls the
 * box functions, which take the answers in order and record kind, text and caption of what they
 * showed. Queue, records and application title are shared by the whole process, so init puts them
 * back before each test function and each data row.
 */
#include <QtTest>

#include "host.h"
#include "message_box.h"

using lex::MessageBox;

class MessageBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        MessageBox::Reset();
        lex::ApplicationTitle = "Lexlista List Words";
    }
    void cleanup() { lex::ApplicationTitle.clear(); }
    void answersComeFromTheQueue();
    void errorTextGetsItsFullStop_data();
    void errorTextGetsItsFullStop();
    void captionFallsBackToTheDisplayName();
};

void MessageBoxTest::answersComeFromTheQueue() {
    // First in, first out: the two questions get No and Yes, and the message uses up Ok.
    MessageBox::SetNextAnswer(MessageBox::Answer::No);
    MessageBox::SetNextAnswer(MessageBox::Answer::Yes);
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QCOMPARE(MessageBox::Question("Exit the program?", "Exit?"), MessageBox::Answer::No);
    QCOMPARE(MessageBox::Question("Exit the program?", "Exit?"), MessageBox::Answer::Yes);
    MessageBox::ShowMessage("Font missing");
    const auto& shown = MessageBox::Records();
    // The records are numbered from 0 in the order shown, so index 2 is the message. It was given
    // no caption and takes the application title.
    QCOMPARE(shown.size(), size_t(3));
    QCOMPARE(shown[0].kind, MessageBox::Kind::Question);
    QCOMPARE(shown[0].text, QStringLiteral("Exit the program?"));
    QCOMPARE(shown[0].caption, QStringLiteral("Exit?"));
    QCOMPARE(shown[2].kind, MessageBox::Kind::Message);
    QCOMPARE(shown[2].text, QStringLiteral("Font missing"));
    QCOMPARE(shown[2].caption, QStringLiteral("Lexlista List Words"));
}

// The last character decides. One above "." (46) in the character table gets a full stop added:
// letters do, and so does "?" (63). The stop itself, "!" (33) and ")" (41) leave the text as it
// is, and so does empty text.
void MessageBoxTest::errorTextGetsItsFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'x' is not a valid integer value"
                            << "'x' is not a valid integer value.";
    QTest::newRow("full stop") << "Disk full."
                               << "Disk full.";
    QTest::newRow("question mark lies above the stop") << "Why?"
                                                       << "Why?.";
    QTest::newRow("exclamation mark lies below it") << "Stop!"
                                                    << "Stop!";
    QTest::newRow("closing parenthesis lies below it") << "Error (5)"
                                                       << "Error (5)";
    QTest::newRow("empty") << ""
                           << "";
}

void MessageBoxTest::errorTextGetsItsFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    MessageBox::ShowError(message);
    // Exactly one record, since init also runs between the rows.
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].kind, MessageBox::Kind::Error);
    QCOMPARE(MessageBox::Records()[0].text, shown);
    QCOMPARE(MessageBox::Records()[0].caption, QStringLiteral("Lexlista List Words"));
}

void MessageBoxTest::captionFallsBackToTheDisplayName() {
    // init has set a title, and only an empty one lets the display name through.
    lex::ApplicationTitle.clear();
    // This name stays set after the test. The other tests are not affected because init gives them
    // a title that comes first.
    QGuiApplication::setApplicationDisplayName("Shown Name");
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    MessageBox::ShowMessage("text");
    QCOMPARE(MessageBox::Records().back().caption, QStringLiteral("Shown Name"));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
