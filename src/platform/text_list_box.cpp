/*
 * Shows text lines in a Qt list view whose model holds just a count and a function, which is asked
 * for a row's text when the view paints it or List reads it. Click has two sources: the selection
 * model's change of current row, for the user, and SetListIndex, for code. m_inCode keeps them
 * apart: it is set while code moves the row or resets the model, so that the first source stays
 * quiet.
 */
#include "platform/text_list_box.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

// The lines of a TextListBox: a count and the function that gives each line's text.
class TextListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(int count, TextListBox::LineText lineText)
    {
        beginResetModel();
        m_count = count < 0 ? 0 : count;
        m_lineText = std::move(lineText);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_count)
            return {};
        return Line(index.row());
    }
    QString Line(int row) const { return row >= 0 && row < m_count && m_lineText ? m_lineText(row) : QString(); }

private:
    int m_count = 0;
    TextListBox::LineText m_lineText;
};

TextListBox::TextListBox(QWidget *parent) : QListView(parent), m_model(new TextListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row's size serves for all; otherwise the layout would ask for the text of each line.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!m_inCode && current.isValid())
            emit Click();
    });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit DblClick();
    });
}

int TextListBox::ListIndex() const
{
    // The current row can outlast its selection (Ctrl and a click deselect it), so both are
    // checked.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return -1;
    return current.row();
}

bool TextListBox::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        return false;
    const bool wasInCode = m_inCode;
    m_inCode = true;
    if (index < 0) {
        selectionModel()->clearSelection();
        // The current row goes too, or a user's click on that same row would be no change and
        // raise no Click.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        m_inCode = wasInCode;
        return true;
    }
    const QModelIndex row = m_model->index(index);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
    m_inCode = wasInCode;
    // The row change above was silent, so this is the one Click, raised even for the row already
    // current. The flag is restored first, so a handler may call SetListIndex again.
    emit Click();
    return true;
}

void TextListBox::SetLines(int count, LineText lineText)
{
    const bool wasInCode = m_inCode;
    m_inCode = true;
    m_model->Reset(count, std::move(lineText));
    m_inCode = wasInCode;
}

void TextListBox::SetLines(const QStringList &lines)
{
    // The function keeps its own copy of the list, so the caller's may change or go.
    SetLines(static_cast<int>(lines.size()), [lines](int i) { return lines.at(i); });
}

void TextListBox::Clear() { SetLines(0, {}); }

int TextListBox::ListCount() const { return m_model->rowCount(); }

QString TextListBox::List(int index) const { return m_model->Line(index); }

void TextListBox::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}
