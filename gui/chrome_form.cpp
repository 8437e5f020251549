/*
 * Gives a window its outline, its title and combo boxes whose items are drawn in a chosen
 * language's font. ApplyTitle either hands the decoded title to the system caption or blanks that
 * caption and paints the text, which the WMNC handlers then paint again. Combo items take their
 * language from the box's name, with UiLang as the fallback.
 */
#include "chrome_form.h"

#include "code_page.h"
#include "combo_item_drawer.h"
#include "drop_down_count.h"
#include "identity.h"
#include "lang_font.h"
#include "languages.h"
#include "ui_texts.h"

namespace lex {

int DrawLang = 0;

ChromeForm::ChromeForm(QWidget* parent) : Form(parent) {}

void ChromeForm::RoundedOutline() {
    RoundedOutline(CornerW, CornerH);
}

void ChromeForm::RoundedOutline(int cornerW, int cornerH) {
    // Only the first call counts; later corner sizes are ignored.
    if (outlineMade_) return;
    outlineMade_ = true;
    setRoundedOutline(cornerW, cornerH);
}

bool ChromeForm::PaintsOwnTitle() const {
    switch (titleRule_) {
    case TitleRule::InterfaceLanguage6:
        return UiLang == 6;
    case TitleRule::Never:
        return false;
    case TitleRule::CharsetAboveOne:
        break;
    }
    // The language is checked before it indexes FontCharset. Charset 134 gives a painted title, 0
    // or 1 the system's.
    return ValidLang(UiLang) && FontCharset[UiLang] > 1;
}

void ChromeForm::ApplyTitle() {
    if (PaintsOwnTitle()) {
        setSystemCaption(QString());
        DrawCaptionText(UiLang, Qt::white, CaptionText);
    } else {
        setSystemCaption(DecodeLang(CaptionText, UiLang));
    }
}

void ChromeForm::DrawCaptionText(int Lang, const QColor& Colour, const std::string& Text) {
    drawTitleText(CaptionTextPos, LangFont(Lang, CaptionTextPixels), Colour,
                  DecodeLang(Text, Lang));
}

void ChromeForm::WMNCPaint() {
    if (PaintsOwnTitle()) DrawCaptionText(UiLang, Qt::white, CaptionText);
}

void ChromeForm::WMNCACTIVATE() {
    if (PaintsOwnTitle()) DrawCaptionText(UiLang, Qt::white, CaptionText);
}

void ChromeForm::WMEnterSizeMove() {
    if (!InCreate) Moved = true;
}

int ChromeForm::AnswerComboLang(const QString&) const {
    // Languages run from 1, so 0 makes ComboLang fall back to UiLang.
    return 0;
}

int ChromeForm::ComboLang(const QString& name) const {
    if (name == QLatin1String("cbLevel") || name == QLatin1String("cbCat") ||
        name == QLatin1String("cbType"))
        return UiLang;
    const int lang = AnswerComboLang(name);
    return ValidLang(lang) ? lang : UiLang;
}

void ChromeForm::cbDrawItem(QComboBox* Sender, int Index, const QRect& Rect, QPainter& canvas) {
    DrawLang = ComboLang(Sender->objectName());
    canvas.setFont(LangFont(DrawLang, canvas.font()));
    canvas.fillRect(Rect, canvas.brush());
    // The background is already filled here, so index -1 still leaves a cleared field.
    if (Index < 0 || Index >= Sender->count()) return;
    // drawText expects the baseline: with an ascent of 12, text starts 12 pixels below the top
    // edge.
    canvas.drawText(Rect.topLeft() + QPoint(0, canvas.fontMetrics().ascent()),
                    Sender->itemText(Index));
}

void ChromeForm::OwnerDrawCombo(QComboBox* combo) {
    HonourDropDownCount(combo);
    // A drawer found among the box's children makes a repeated call harmless.
    if (combo->findChild<ComboItemDrawer*>(QString(), Qt::FindDirectChildrenOnly)) return;
    new ComboItemDrawer(this, combo);
}

} // namespace lex
