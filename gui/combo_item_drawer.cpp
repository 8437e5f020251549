/*
 * Sends two paint paths, the rows of the open list and the closed box, into the form's cbDrawItem.
 * The list's view reaches it through paint and asks sizeHint for room, while the closed box is
 * caught as a paint event by a filter on the combo. Both paths set font, brush and pen first,
 * because cbDrawItem takes them from the canvas.
 */
#include "combo_item_drawer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "chrome_form.h"
#include "lang_font.h"

namespace lex {

ComboItemDrawer::ComboItemDrawer(ChromeForm* form, QComboBox* combo)
    : QStyledItemDelegate(combo), form_(form), combo_(combo) {
    combo->setItemDelegate(this);
    combo->installEventFilter(this);
}

int ComboItemDrawer::itemHeight() const {
    const QFont face = LangFont(form_->ComboLang(combo_->objectName()), combo_->font());
    // Takes the taller of the language face and the combo's own font, plus 2 pixels: heights of 17
    // and 13 give 19.
    return std::max(QFontMetrics(face).height(), combo_->fontMetrics().height()) + 2;
}

void ComboItemDrawer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    // The view goes on to other rows with this painter, so this row's font and colours must not
    // stay on it.
    painter->save();
    painter->setFont(combo_->font());
    painter->setBrush(option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    form_->cbDrawItem(combo_, index.row(), option.rect, *painter);
    painter->restore();
}

QSize ComboItemDrawer::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QFont face = LangFont(form_->ComboLang(combo_->objectName()), combo_->font());
    const int width = QFontMetrics(face).horizontalAdvance(index.data().toString()) + 4;
    return {std::max(width, option.rect.width()), itemHeight()};
}

bool ComboItemDrawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo_) {
        // An editable combo shows its text in a line edit and keeps its normal painting.
        if (event->type() == QEvent::Paint && !combo_->isEditable()) {
            paintClosedBox();
            // Returning true stops the combo's own paint event, which would draw the text again
            // over this one.
            return true;
        }
        // The combo is no item editor: the delegate's own filter would take its focus
        // changes and keys for an editor's and commit it to the list.
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void ComboItemDrawer::paintClosedBox() {
    QStylePainter p(combo_);
    QStyleOptionComboBox opt;
    opt.initFrom(combo_);
    opt.editable = false;
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    if (combo_->view()->isVisible()) opt.state |= QStyle::State_On;
    p.drawComplexControl(QStyle::CC_ComboBox, opt);

    const QRect field = combo_->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                        QStyle::SC_ComboBoxEditField, combo_);
    const int h = std::min(itemHeight(), field.height());
    // Centres the row in the field: a height of 17 in a field of 20 starts 1 pixel down.
    const QRect item(field.left(), field.top() + (field.height() - h) / 2, field.width(), h);
    const bool focused = combo_->hasFocus();
    p.setFont(combo_->font());
    p.setBrush(focused ? opt.palette.brush(QPalette::Highlight) : QBrush(Qt::NoBrush));
    p.setPen(opt.palette.color(focused ? QPalette::HighlightedText : QPalette::ButtonText));
    // Keeps a long text off the arrow button.
    p.setClipRect(field);
    form_->cbDrawItem(combo_, combo_->currentIndex(), item, p);
}

} // namespace lex
