/*
 * Each box is first recorded, then either answered from a queue or shown as a modal dialog that
 * blocks until the user closes it. The queue and the record list are shared by the whole process,
 * so they carry over from one caller to the next until they are cleared.
 */
#include "message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <deque>

#include "host.h"

namespace lex {

namespace {

std::deque<MessageBox::Answer> g_nextAnswers;
std::vector<MessageBox::Record> g_records;

// Takes the queued answer, if there is one.
bool TakeNextAnswer(MessageBox::Answer& answer) {
    // An empty queue leaves answer untouched, so callers use it only after true.
    if (g_nextAnswers.empty()) return false;
    answer = g_nextAnswers.front();
    g_nextAnswers.pop_front();
    return true;
}

QMessageBox::StandardButton Exec(QMessageBox::Icon icon, const QString& text,
                                 const QString& caption, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    // The active window becomes the parent, which keeps the dialog above it; with no active window
    // the box stands alone.
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

QString MessageBox::ApplicationCaption() {
    if (!ApplicationTitle.empty()) return QString::fromStdString(ApplicationTitle);
    return QGuiApplication::applicationDisplayName();
}

void MessageBox::ShowMessage(const QString& text) {
    const QString caption = ApplicationCaption();
    // Recorded before the dialog opens, so the entry is already there while the box is waiting.
    g_records.push_back({Kind::Message, text, caption});
    Answer answer;
    // The queued answer is used up even though its value does not matter here.
    if (TakeNextAnswer(answer)) return;
    Exec(QMessageBox::Information, text, caption, QMessageBox::Ok, QMessageBox::Ok);
}

MessageBox::Answer MessageBox::Question(const QString& text, const QString& caption) {
    g_records.push_back({Kind::Question, text, caption});
    Answer answer;
    // Anything but Yes counts as No, so a queued Ok answers a question with No.
    if (TakeNextAnswer(answer)) return answer == Answer::Yes ? Answer::Yes : Answer::No;
    const auto button = Exec(QMessageBox::Question, text, caption,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MessageBox::ShowError(const QString& text) {
    QString message = text;
    // The comparison is by character code: "Disk full" gains a ".", while "Failed!" stays as it is
    // because "!" sorts below ".". Empty text has no last character and is left alone.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) message += QLatin1Char('.');
    const QString caption = ApplicationCaption();
    g_records.push_back({Kind::Error, message, caption});
    Answer answer;
    if (TakeNextAnswer(answer)) return;
    Exec(QMessageBox::Critical, message, caption, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBox::SetNextAnswer(Answer answer) {
    g_nextAnswers.push_back(answer);
}

const std::vector<MessageBox::Record>& MessageBox::Records() {
    // Gives a reference to the live list, so later boxes and clearing change what the caller sees.
    return g_records;
}

void MessageBox::ClearRecords() {
    g_records.clear();
}

void MessageBox::Reset() {
    g_nextAnswers.clear();
    g_records.clear();
}

} // namespace lex
