#include "drop_down_count.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>

namespace lex {

namespace {

// The application's style, except that a combo's list is a list and not a popup menu.
class DropDownListStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void HonourDropDownCount(QComboBox* combo) {
    if (dynamic_cast<DropDownListStyle*>(combo->style())) return;
    // The proxy owns its base; the combo owns the proxy.
    auto* style = new DropDownListStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(combo);
    combo->setStyle(style);
}

} // namespace lex
