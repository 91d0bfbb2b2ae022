#pragma once
// A list box and a combo box with the behaviour the windows are written for:
//  - ListIndex is the selected row counted from 0, -1 when nothing is selected;
//  - setting ListIndex from code raises Click, also when the row does not change (the windows rely on
//    it to redisplay the selected record); a user's selection raises Click too;
//  - AddItem, RemoveItem, Clear, ListCount, List(i), ItemData(i), NewIndex;
//  - SetRedraw(false) stops repainting while a long list is filled, SetRedraw(true) paints it again.
// Filling or clearing a list raises no Click.
#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>
#include <QListWidget>

#include <functional>

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    int ListIndex() const;
    // Selects row index (-1: no row) and raises Click for a row; an index outside the list changes
    // nothing and returns false.
    bool SetListIndex(int index);

    // Adds a row at the end, or before row index.
    void AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    // The row of the item added last (-1 when none, or after Clear).
    int NewIndex() const { return m_newIndex; }
    // The text of the selected row ("" when none).
    QString Text() const;

    void SetRedraw(bool redraw);

signals:
    void Click();
    void DblClick();

private:
    bool m_inCode = false;
    int m_newIndex = -1;
    int m_chosenRow = -1; // the row last chosen, by the user or from code
};

// A list box of many lines, each made only when it is shown: filling it with tens of thousands of lines
// costs nothing but their number. ListIndex, SetListIndex, Click and DblClick behave as in ListBox.
class LineSourceModel;
class LineListBox : public QListView {
    Q_OBJECT
public:
    // The text of line `row` (0 to count - 1).
    using LineSource = std::function<QString(int row)>;

    explicit LineListBox(QWidget *parent = nullptr);

    // Replaces every line by `count` lines made by `source`, selecting none; raises no Click.
    void SetLines(int count, LineSource source);
    void SetLines(const QStringList &lines);
    void Clear();
    int ListCount() const;
    QString List(int index) const;

    int ListIndex() const;
    // Selects row index (-1: no row) and raises Click for a row; an index outside the list changes
    // nothing and returns false.
    bool SetListIndex(int index);

    void SetRedraw(bool redraw);

signals:
    void Click();
    void DblClick();

private:
    LineSourceModel *m_lines = nullptr;
    bool m_inCode = false;
    int m_chosenRow = -1;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class Style {
        DropdownCombo, // a text part the user can type into, and a list
        DropdownList,  // a list only; the text is the selected row
    };
    explicit ComboBox(QWidget *parent = nullptr, Style style = Style::DropdownCombo);

    // The selected row, -1 when none, or when the user has typed a text that is not the selected row.
    int ListIndex() const;
    bool SetListIndex(int index);

    void AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    int NewIndex() const { return m_newIndex; }

    // The text part (DropdownList: the selected row's text).
    QString Text() const { return currentText(); }
    // Writes the text part; in a DropdownList it selects the row with that text, raising no Click.
    void SetText(const QString &text);

    void SetRedraw(bool redraw);

signals:
    void Click();
    // The user changed the text part.
    void Change();

private:
    bool m_inCode = false;
    int m_newIndex = -1;
};
