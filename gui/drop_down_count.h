// Drop-down lists that open below their box showing as many items as their drop-down count
// (the combo's maxVisibleItems), with a scroll bar for the rest.
#pragma once

class QComboBox;

namespace lex {

// Some styles open the list of a non-editable combo as a popup menu that shows every item
// at once, whatever the count; the combo is given a style that opens it as a list instead.
// Every window calls this for each of its drop-down lists (ChromeForm::OwnerDrawCombo
// does it for the combos it draws).
void HonourDropDownCount(QComboBox* combo);

} // namespace lex
