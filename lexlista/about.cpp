/*
 * Shows the credit lines and the version in a modeless window. The constructor builds the controls
 * and runs FormCreate, which restores the place kept in AboutPos and fills in the texts. Closing
 * stores the place again, clears AboutOpen and leaves the deletion to the event loop, so the next
 * opening makes a new window.
 */
#include "about.h"

#include <QApplication>
#include <QCloseEvent>

#include "code_page.h"
#include "form_bounds.h"
#include "form_pos.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "notice.h"
#include "ui_texts.h"

namespace lex {

bool AboutOpen = false;
TfrmAbout* frmAbout = nullptr;

namespace {

// The product's title and credit lines, in English.
const char* const kCredits[] = {
    "Lexlista Polyglossar",
    "Word lists of the Lexmoria dictionaries",
    "",
    "Written by the Lexmoria team",
    "for learners of eleven languages.",
    "",
    "Questions and word lists:",
    "see README.TXT in the",
    "program folder.",
    "",
    "Thanks to everyone who collected",
    "words, translations and notes,",
    "and to the makers of the free",
    "fonts these texts are shown in.",
    "",
};

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setTitleRule(TitleRule::Never);
    setBorderStyle(FormBorder::Sizeable);
    setBorderWidth(3);
    setDesignedBounds(DesignLeft, DesignTop, DesignWidth, DesignHeight);
    QWidget* c = client();

    Memo1 = new QPlainTextEdit(c);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 20, 265, 261);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont memoFont = NamedFont(QStringLiteral("Times New Roman"), 12);
    memoFont.setFixedPitch(true);
    Memo1->setFont(memoFont);
    QPalette pal = Memo1->palette();
    // The system's text colour serves as the background here, under yellow letters.
    pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::WindowText));
    pal.setColor(QPalette::Text, QColor(255, 255, 0));
    Memo1->setPalette(pal);

    lblNotice = new QLabel(c);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    QFont notice = NamedFont(QStringLiteral("MS Serif"), 10);
    lblNotice->setFont(notice);
    lblNotice->setAttribute(Qt::WA_TranslucentBackground);
    lblNotice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette red = lblNotice->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblNotice->setPalette(red);
    lblNotice->setGeometry(199, 0, 265 - 199, 18);
    // QRect::right() is left + width - 1, here 264. In a client 267 wide the gap is 3, and
    // resizeEvent uses the same formula, so a width of 300 puts the right edge at 297.
    noticeRightGap_ = clientWidth() - lblNotice->geometry().right();

    FormCreate();
}

void TfrmAbout::resizeEvent(QResizeEvent* event) {
    ChromeForm::resizeEvent(event);
    // A resize that arrives before the constructor has made the label has nothing to move.
    if (!lblNotice) return;
    QRect g = lblNotice->geometry();
    g.moveRight(clientWidth() - noticeRightGap_);
    lblNotice->setGeometry(g);
}

TfrmAbout::~TfrmAbout() {
    // A closed window waits for its deletion while a new one may already be open; frmAbout then
    // points to the new one, and the old destructor must leave both globals alone.
    if (frmAbout == this) {
        frmAbout = nullptr;
        AboutOpen = false;
    }
}

void TfrmAbout::FormCreate() {
    if (!AboutOpen) ApplyFormPos(*this, AboutPos);
    AboutOpen = true;
    const QString notice = QString::fromLatin1(NoticeText.data(), NoticeText.size());
    lblNotice->setText(notice);
    setSystemCaption(UiText(ProgName + " " + Msg(74)));
    setColor(QColor(0, 0, 0));

    Memo1->clear();
    QStringList lines;
    for (const char* line : kCredits)
        lines << QString::fromLatin1(line);
    lines << QStringLiteral("Version ") +
                 QString::fromLatin1(VersionText.data(), VersionText.size()) +
                 QStringLiteral(" -- ") + notice;
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmAbout::FormClose() {
    StoreFormPos(AboutPos, Left(), Top(), Width(), Height());
    AboutOpen = false;
    // Runs inside the window's own close event, so the object may not be deleted on the spot.
    deleteLater();
}

void TfrmAbout::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace lex
