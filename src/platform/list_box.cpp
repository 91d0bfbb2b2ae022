/*
 * Gives Qt's list, model-backed list and combo box widgets one contract: choosing a row, by the
 * user or from code, raises Click, while filling and clearing stay silent. Methods that change
 * rows or selection hold a CodeScope on m_inCode, and the handlers of the user's choice return
 * while it is set; SetListIndex emits Click itself once that scope has closed. The two list boxes
 * also keep m_chosenRow, so that two Qt signals for one choice raise a single Click. LineListBox
 * gets its texts through LineSourceModel, which asks a callback for them.
 */
#include "platform/list_box.h"

#include <QLineEdit>

#include <QScrollBar>
#include <algorithm>

namespace {

// Sets a flag for the length of a block and restores it after.
class CodeScope {
public:
    explicit CodeScope(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    // Restores the earlier value instead of false, so an inner scope that ends leaves an outer one
    // still in force.
    ~CodeScope() { m_flag = m_old; }

private:
    bool &m_flag;
    bool m_old;
};

} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A user's choice raises Click once the row is both selected and current: a mouse press moves the
    // current row before it selects, a key selects before it moves the current row. So the handler reads
    // the row chosen, and a handler that chooses another row from code finds nothing undone after it.
    // Both signals may come once the row is settled: the choice is raised once.
    const auto userChoice = [this] {
        // When the mouse goes from row 2 to row 5, the first signal finds row 2 selected but row 5
        // current and returns; the second finds 5 in both and raises Click.
        const int row = ListIndex();
        if (m_inCode || row < 0 || row != currentRow() || row == m_chosenRow)
            return;
        // Recorded before Click, because a handler may call SetListIndex and its row must be the
        // one that stays.
        m_chosenRow = row;
        emit Click();
    };
    connect(this, &QListWidget::itemSelectionChanged, this, userChoice);
    connect(this, &QListWidget::currentRowChanged, this, userChoice);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

int ListBox::ListIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool ListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    {
        CodeScope scope(m_inCode);
        m_chosenRow = index;
        if (index < 0) {
            setCurrentRow(-1);
            clearSelection();
            return true;
        }
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
    }
    // Emitted after m_inCode is restored and even when the row is unchanged; deselecting has
    // already returned above and raises nothing.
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
    // A row inserted above the selected one moves it: with row 2 selected, an insert at 0 makes it
    // row 3. Without this update a later signal could pass for a new choice.
    m_chosenRow = ListIndex();
}

void ListBox::RemoveItem(int index)
{
    CodeScope scope(m_inCode);
    // takeItem hands the item over to the caller, so it must be deleted here; for a row outside
    // the list it gives null and the delete does nothing.
    delete takeItem(index);
    m_chosenRow = ListIndex();
}

void ListBox::Clear()
{
    CodeScope scope(m_inCode);
    clear();
    m_newIndex = -1;
    m_chosenRow = -1;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem *row = item(index);
    return row ? row->text() : QString();
}

int ListBox::ItemData(int index) const
{
    const QListWidgetItem *row = item(index);
    return row ? row->data(Qt::UserRole).toInt() : 0;
}

void ListBox::SetItemData(int index, int value)
{
    if (QListWidgetItem *row = item(index))
        row->setData(Qt::UserRole, value);
}

QString ListBox::Text() const
{
    const int row = ListIndex();
    return row < 0 ? QString() : List(row);
}

void ListBox::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

class LineSourceModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(int count, LineListBox::LineSource source)
    {
        beginResetModel();
        m_count = std::max(0, count);
        // The source is called again whenever a text is needed, so whatever it captures must live
        // until the next Reset.
        m_source = std::move(source);
        endResetModel();
    }
    QString Line(int row) const { return row >= 0 && row < m_count && m_source ? m_source(row) : QString(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return Line(index.row());
    }

private:
    int m_count = 0;
    LineListBox::LineSource m_source;
};

LineListBox::LineListBox(QWidget *parent) : QListView(parent), m_lines(new LineSourceModel(this))
{
    setModel(m_lines);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true); // every line as high as the first: only the lines shown are made
    // A user's choice raises Click once, when its row is both selected and current (as in ListBox).
    const auto userChoice = [this] {
        const int row = ListIndex();
        if (m_inCode || row < 0 || row != currentIndex().row() || row == m_chosenRow)
            return;
        m_chosenRow = row;
        emit Click();
    };
    // Must follow setModel, which gives the view a new selection model; connections to an earlier
    // one would not carry over.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, userChoice);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, userChoice);
    connect(this, &QListView::doubleClicked, this, [this] { emit DblClick(); });
}

void LineListBox::SetLines(int count, LineSource source)
{
    CodeScope scope(m_inCode);
    m_lines->Reset(count, std::move(source));
    // Row numbers now stand for other lines, so choosing the same number again must count as a new
    // choice.
    m_chosenRow = -1;
}

void LineListBox::SetLines(const QStringList &lines)
{
    // The lambda holds its own copy of the list, so the caller's may go away.
    SetLines(static_cast<int>(lines.size()), [lines](int row) { return lines.at(row); });
}

void LineListBox::Clear()
{
    SetLines(0, nullptr);
}

int LineListBox::ListCount() const
{
    return m_lines->rowCount();
}

QString LineListBox::List(int index) const
{
    return m_lines->Line(index);
}

int LineListBox::ListIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool LineListBox::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        return false;
    {
        CodeScope scope(m_inCode);
        m_chosenRow = index;
        if (index < 0) {
            selectionModel()->clear();
            return true;
        }
        const QModelIndex row = m_lines->index(index);
        selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        scrollTo(row);
    }
    emit Click();
    return true;
}

void LineListBox::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

ComboBox::ComboBox(QWidget *parent, Style style) : QComboBox(parent)
{
    setEditable(style == Style::DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt sends activated for a user's choice even when the row stays the same, so no m_chosenRow
    // is needed here.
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
    // Typing leaves currentIndex alone: with row 2 "Smith" current and "Smit" in the text part,
    // the answer is -1.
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
        // ListIndex compares the text part with the row's text, so both must agree for it to give
        // this row afterwards.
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
    // Qt selects the first row put into an empty combo box and writes its text, so the text part
    // is saved first and written back after the selection is undone.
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

void ComboBox::SetItemData(int index, int value)
{
    setItemData(index, value, Qt::UserRole);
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
