// Draws a combo box's items, in its list and in its closed box, through the window's
// cbDrawItem, so that they take the font of their language.
#pragma once

#include <QStyledItemDelegate>

class QComboBox;

namespace lex {

class ChromeForm;

class ComboItemDrawer : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Installs itself on combo; combo owns it.
    ComboItemDrawer(ChromeForm* form, QComboBox* combo);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int itemHeight() const;
    void paintClosedBox();

    ChromeForm* form_;
    QComboBox* combo_;
};

} // namespace lex
