/*
 * Stores each item's source bytes beside its shown text, under a role of their own, and reads them
 * back by index.
 */
#include "combo_items.h"

#include <QByteArray>
#include <QVariant>

namespace lex {

namespace {

constexpr int kBytesRole = Qt::UserRole + 1;

QVariant BytesData(const std::string& bytes) {
    // The explicit size keeps zero bytes inside the text.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Whether a sorted list puts a before b.
bool SortsBefore(const QString& a, const QString& b) {
    const int blind = QString::compare(a, b, Qt::CaseInsensitive);
    return blind != 0 ? blind < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

void AddItem(QComboBox* combo, const QString& text, const std::string& bytes) {
    combo->addItem(text, {});
    combo->setItemData(combo->count() - 1, BytesData(bytes), kBytesRole);
}

void AddSortedItem(QComboBox* combo, const QString& text, const std::string& bytes) {
    // The first item that sorts after the new one: binary search over the sorted list.
    int low = 0;
    // The list must already be in SortsBefore order. Adding "pear" to "apple", "Pear", "plum": mid
    // 1 ties case-blind and "Pear" comes first exactly, so low becomes 2; "plum" sorts after, so
    // the item goes in at 2.
    int high = combo->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (SortsBefore(text, combo->itemText(mid)))
            high = mid;
        else
            low = mid + 1;
    }
    combo->insertItem(low, text);
    combo->setItemData(low, BytesData(bytes), kBytesRole);
}

std::string ItemBytes(const QComboBox* combo, int index) {
    // A box with no current item has index -1 and so gives empty bytes.
    if (index < 0 || index >= combo->count()) return {};
    const QByteArray bytes = combo->itemData(index, kBytesRole).toByteArray();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string TextBytes(const QComboBox* combo) {
    return ItemBytes(combo, combo->currentIndex());
}

} // namespace lex
