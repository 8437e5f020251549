/*
 * Lets the user edit the pattern held in the shared SearchText, which BuildListRows reads later;
 * the list is not rebuilt here. FormCreate loads the pattern into the box, and btnSearchClick
 * writes it back before closing. Each way out ends in closeEvent, whose closed signal stops the
 * event loop in which ShowModal waits.
 */
#include "search.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QStyle>

#include "code_page.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "list_menu.h"
#include "pictures.h"
#include "text.h"
#include "ui_texts.h"
#include "word_list.h"

namespace lex {

TfrmSearch* frmSearch = nullptr;

namespace {

constexpr int kTextPx = 12;

} // namespace

TfrmSearch::TfrmSearch(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmSearch"));
    setTitleRule(TitleRule::Never);
    setBorderStyle(FormBorder::Single);
    setClientSize(DesignClientWidth, DesignClientHeight);
    setCentredOnDesktop(true);
    setSystemCaption(QStringLiteral("frmSearch"));
    setFont(NamedFont(QStringLiteral("MS Sans Serif"), kTextPx));
    QWidget* c = client();

    // The labels take the width of the texts the creation gives them.
    lbText = MakeLabel(c, "lbText", 8, 16, kTextPx, false, 21);

    edSearch = new QLineEdit(c);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setGeometry(120, 16, 177, 21);

    btnSearch = new QPushButton(c);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setGeometry(312, 16, 137, 27);
    btnSearch->setIcon(QIcon(SearchPicture(QSize(18, 18))));
    btnSearch->setIconSize(QSize(18, 18));
    btnSearch->setDefault(true);

    BitBtn1 = new QPushButton(c);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(456, 16, 75, 25);
    BitBtn1->setText(QStringLiteral("Cancel"));

    lbDesc = MakeLabel(c, "lbDesc", 8, 48, kTextPx, false, DesignClientHeight - 52);
    lbDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // QLabel's default format guesses, and would draw a text that looks like HTML as markup.
    lbDesc->setTextFormat(Qt::PlainText);

    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearchClick(); });
    connect(edSearch, &QLineEdit::returnPressed, this, [this] { btnSearchClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // Runs last because it fills the controls made above, whose pointers are null until then.
    FormCreate();
}

TfrmSearch::~TfrmSearch() {
    // Several search windows can exist in turn, so only the one the global points to clears it.
    if (frmSearch == this) frmSearch = nullptr;
}

void TfrmSearch::FormCreate() {
    RoundedOutline();
    const int U = UiLang;
    btnSearch->setFont(LangFont(U, btnSearch->font()));
    btnSearch->setText(UiText(Msg(119)));
    lbText->setFont(LangFont(U, lbText->font()));
    SetCaption(lbText, UiText(Msg(119) + " " + Msg(118)));
    edSearch->setFont(LangFont(U, edSearch->font()));
    // The pattern is compared with the headwords of A, so it is kept in A's code page.
    edSearch->setText(DecodeLang(SearchText, LangA));
    lbDesc->setText(WithLineBreaks(Msg(128)));
    lbDesc->setFont(LangFont(U, lbDesc->font()));
    FitCaption(lbDesc);
    if (frmListMenu) frmListMenu->ShowSearchCaption(!IsBlank(SearchText));
}

void TfrmSearch::btnSearchClick() {
    // Encoding with LangA mirrors the decoding in FormCreate. A blank pattern is stored too, and
    // BuildListRows takes it as no search.
    SearchText = EncodeLang(edSearch->text(), LangA);
    if (frmListMenu) frmListMenu->ShowSearchCaption(true);
    close();
}

void TfrmSearch::BitBtn1Click() {
    // SearchText is left alone, so the former pattern stays in force.
    close();
}

void TfrmSearch::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    edSearch->setFocus();
    QEventLoop loop;
    connect(this, &TfrmSearch::closed, &loop, &QEventLoop::quit);
    // If the window has already closed by now, closed was emitted before the loop was connected
    // and exec() would never return.
    if (isVisible()) loop.exec();
}

void TfrmSearch::showEvent(QShowEvent* event) {
    // The style's picture is looked up when the window is first shown: the program creates
    // this window at start, when nothing of it is on the screen yet.
    if (BitBtn1->icon().isNull())
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ChromeForm::showEvent(event);
}

void TfrmSearch::closeEvent(QCloseEvent* event) {
    event->accept();
    // ShowModal waits for this signal, so a close that did not emit it would leave the caller
    // blocked.
    emit closed();
}

void TfrmSearch::keyPressEvent(QKeyEvent* event) {
    // Escape takes the path of the Cancel button; other keys go on to the base form.
    if (event->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return;
    }
    ChromeForm::keyPressEvent(event);
}

} // namespace lex
