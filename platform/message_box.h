// The program's message boxes: a plain OK message, a Yes/No question and the standard
// error box. Tests answer a box in advance instead of letting a dialog block: each box
// first takes the next queued answer, if any, and is then not shown. Every box is
// recorded (kind, text, caption) whether shown or answered in advance.
#pragma once

#include <QString>
#include <vector>

namespace lex {

class MessageBox {
  public:
    enum class Kind { Message, Question, Error };
    enum class Answer { Ok, Yes, No };

    struct Record {
        Kind kind;
        QString text;
        QString caption;
    };

    // An OK box with an information icon under the application's title.
    static void ShowMessage(const QString& text);
    // A Yes/No box with text and caption; Yes is the default button.
    static Answer Question(const QString& text, const QString& caption);
    // The standard error box: the text, with a "." added unless it ends in one (or in
    // another character at or below "."), an error icon, the application's title.
    static void ShowError(const QString& text);

    // The caption of ShowMessage and ShowError: ApplicationTitle when set, else the
    // application's display name.
    static QString ApplicationCaption();

    // Queues the answer of the next box; that box is recorded but not shown.
    static void SetNextAnswer(Answer answer);
    // Every box since the last ClearRecords, oldest first.
    static const std::vector<Record>& Records();
    static void ClearRecords();
    // Drops queued answers and records.
    static void Reset();
};

} // namespace lex
