#include "platform/list_box.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// Sets a flag for the length of a block and restores it after.
class CodeScope {
public:
    explicit CodeScope(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~CodeScope() { m_flag = m_old; }

private:
    bool &m_flag;
    bool m_old;
};

} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_inCode && row >= 0)
            emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ListBox::ListIndex() const
{
    const int row = currentRow();
    if (row < 0 || !item(row) || !item(row)->isSelected())
        return -1;
    return row;
}

bool ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    {
        CodeScope scope(m_inCode);
        if (index < 0) {
            setCurrentRow(-1);
            clearSelection();
            return true;
        }
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
    }
    emit Click();
    return true;
}

void ListBox::AddItem(const QString &text, int index)
{
    CodeScope scope(m_inCode);
    if (index < 0 || index > count())
        index = count();
    insertItem(index, text);
    m_newIndex = index;
}

void ListBox::RemoveItem(int index)
{
    CodeScope scope(m_inCode);
    delete takeItem(index);
}

void ListBox::Clear()
{
    CodeScope scope(m_inCode);
    clear();
    m_newIndex = -1;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem *row = item(index);
    return row ? row->text() : QString();
}

void ListBox::SetList(int index, const QString &text)
{
    if (QListWidgetItem *row = item(index))
        row->setText(text);
}

int ListBox::ItemData(int index) const
{
    const QListWidgetItem *row = item(index);
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

void ListBox::SetItemData(int index, int data)
{
    if (QListWidgetItem *row = item(index))
        row->setData(Qt::UserRole, data);
}

QString ListBox::Text() const
{
    const int row = ListIndex();
    return row < 0 ? QString() : List(row);
}

int ListBox::TopIndex() const
{
    const QListWidgetItem *top = itemAt(0, 0);
    return top ? row(top) : 0;
}

void ListBox::SetTopIndex(int index)
{
    if (QListWidgetItem *row = item(index))
        scrollToItem(row, QAbstractItemView::PositionAtTop);
}

void ListBox::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

ComboBox::ComboBox(QWidget *parent, Style style) : QComboBox(parent)
{
    setEditable(style == Style::DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_inCode)
            emit Click();
    });
    if (QLineEdit *edit = lineEdit())
        connect(edit, &QLineEdit::textEdited, this, [this] { emit Change(); });
}

int ComboBox::ListIndex() const
{
    const int index = currentIndex();
    if (index >= 0 && isEditable() && lineEdit() && lineEdit()->text() != itemText(index))
        return -1;
    return index;
}

bool ComboBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    {
        CodeScope scope(m_inCode);
        setCurrentIndex(index);
        if (index >= 0 && isEditable())
            setEditText(itemText(index));
    }
    if (index >= 0)
        emit Click();
    return true;
}

void ComboBox::AddItem(const QString &text, int index)
{
    CodeScope scope(m_inCode);
    const QString keep = isEditable() ? currentText() : QString();
    if (index < 0 || index > count())
        index = count();
    insertItem(index, text);
    m_newIndex = index;
    // Adding rows leaves the text part as it was (the first row added does not select itself).
    if (isEditable()) {
        if (count() == 1)
            setCurrentIndex(-1);
        setEditText(keep);
    } else if (count() == 1) {
        setCurrentIndex(-1);
    }
}

void ComboBox::RemoveItem(int index)
{
    CodeScope scope(m_inCode);
    removeItem(index);
}

void ComboBox::Clear()
{
    CodeScope scope(m_inCode);
    clear();
    m_newIndex = -1;
}

QString ComboBox::List(int index) const
{
    return (index >= 0 && index < count()) ? itemText(index) : QString();
}

int ComboBox::ItemData(int index) const
{
    return itemData(index, Qt::UserRole).toInt();
}

void ComboBox::SetItemData(int index, int data)
{
    setItemData(index, data, Qt::UserRole);
}

void ComboBox::SetText(const QString &text)
{
    CodeScope scope(m_inCode);
    if (isEditable()) {
        setEditText(text);
        return;
    }
    setCurrentIndex(findText(text, Qt::MatchExactly));
}

void ComboBox::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        update();
}
