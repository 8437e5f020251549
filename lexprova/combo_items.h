// Combo-box items that keep the bytes they were made from (a text of the data files, in
// its language's code page), so that the chosen item is looked up by its bytes and never
// by a text decoded and encoded again; and the sorted lists of the filter and answer boxes.
#pragma once

#include <QComboBox>
#include <QString>
#include <string>

namespace lex {

// Appends an item showing text, made from bytes.
void AddItem(QComboBox* combo, const QString& text, const std::string& bytes);

// Inserts the item where a sorted list has it: after every item whose text comes before
// it or equals it, compared case-blind (then exactly), so equal texts keep their order.
void AddSortedItem(QComboBox* combo, const QString& text, const std::string& bytes);

// The bytes of item index (empty for no item).
std::string ItemBytes(const QComboBox* combo, int index);

// The bytes of the item the box shows (its text); empty when it shows none.
std::string TextBytes(const QComboBox* combo);

} // namespace lex
