// A list box of text lines for long lists (tens of thousands of lines): the list is replaced all at once,
// and a line's text is asked for only when the line is shown or read, so that filling the list costs next
// to nothing. It selects as ListBox does:
//  - ListIndex is the selected line counted from 0, -1 when no line is selected;
//  - setting ListIndex from code raises Click, also when the line does not change; a user's selection
//    raises Click too; SetListIndex(-1) clears the selection and raises nothing;
//  - a double click on a line raises DblClick (not below the last line);
//  - SetLines and Clear raise no Click.
#pragma once

#include <QListView>
#include <QStringList>

#include <functional>

class TextListModel;

class TextListBox : public QListView {
    Q_OBJECT
public:
    // The text of line i (0 to count - 1).
    using LineText = std::function<QString(int)>;

    explicit TextListBox(QWidget *parent = nullptr);

    int ListIndex() const;
    // Selects line index (-1: no line) and raises Click for a line; an index outside the list changes
    // nothing and returns false.
    bool SetListIndex(int index);

    // Replaces every line: count lines whose texts lineText gives.
    void SetLines(int count, LineText lineText);
    void SetLines(const QStringList &lines);
    void Clear();
    int ListCount() const;
    QString List(int index) const;

    // Stops and resumes repainting (the list is painted once when redraw comes back on).
    void SetRedraw(bool redraw);

signals:
    void Click();
    void DblClick();

private:
    TextListModel *m_model = nullptr;
    bool m_inCode = false;
};
