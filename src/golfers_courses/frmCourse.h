// The course window: enter a new course (mode 1), look through the stored courses (mode 2) or edit and
// delete them (mode 3). The main window sets gFormMode and opens it through OpenForAdd / OpenForViewOrEdit.
#pragma once

#include "golfers_courses/course_grid_keys.h"
#include "golfers_courses/course_logic.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/print_dialog.h"
#include "platform/text_box.h"

#include <array>

class ComboBox;
struct CourseCardTexts;
class QLabel;
class QLineEdit;
class QPushButton;
class MaskedEdit;

class frmCourse : public Form {
    Q_OBJECT
public:
    frmCourse();

    // The main window's Add > Course: a freshly loaded window in add mode.
    static void OpenForAdd();
    // View > Course (mode 2) and Edit > Course (mode 3), once the main window has found courses on file.
    static void OpenForViewOrEdit(int16_t mode);

    // Controls.
    ComboBox *CBOCNAME;
    QLineEdit *txtCNAME, *txtAddress, *txtCity, *txtCountry, *txtZip;
    MaskedEdit *txtPhone1, *txtPhone2, *txtPhone3;
    QLineEdit *txtFee, *txtRating, *txtSlope;
    MultiLineTextBox *txtCNote;
    std::array<QLineEdit *, 22> hcp{}, yrd{}, par{};
    std::array<QLabel *, 22> hole{};
    QPushButton *cmdSave, *Command3D1, *cmdEdit, *cmdDelete, *cmdPrint, *Command3D7, *cmdExit;
    PrintDialog dialPrint; // the print dialog of the course card

    void Form_Load() override;
    void Form_Activate() override;
    void TitleBarClose() override;
    bool HoldsUnsavedWork() const override;

    // The grid's key rules; tests read the machine's state.
    const CourseGridKeys &grid() const { return m_grid; }

    // The window's fields as texts, as Save reads them.
    CourseEntryTexts ReadTexts() const;
    // The course card as the window shows it, for its Print: the fields (phones as Save stores them) and the
    // hole grid with its headings and line labels.
    CourseCardTexts CardTexts() const;

    // Selects picker entry `index` from code, which raises the picker's click as a user's choice does.
    void SelectCourse(int index);

public slots:
    void CBOCNAME_Change();
    void CBOCNAME_Click();
    void Command3D1_Click();
    void cmdEdit_Click();
    void Command3D7_Click();
    void CMDEXIT_Click();
    // Save: true when the course was stored. A refused save or a failed write leaves the window with its edits.
    bool cmdSave_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearCourseForm();
    void ShowCourse();
    // Close's question before the edits of the course shown are dropped.
    MsgAnswer AskSaveChanges();
    // Entry `picked` chosen in the picker while the course shown holds edits: Close's question first. Yes saves
    // and then shows the course picked, No drops the edits and shows it; Cancel, or a save that did not
    // happen, keeps the course shown with its edits and puts the picker back on it.
    void AskBeforeAnotherCourse(int picked);
    // Selects picker entry `index` without raising its click.
    void SetPickerQuietly(int index);
    // An edit of a field or a grid cell: the window holds unsaved work.
    void MarkEdited();
    // Text typed into the picker's text part, which the name field takes: an edit, and the search for a
    // course begins (not in add mode, where the text is the new course's name).
    void NotePickerTyping();
    // A course picked after a search: the name field (unless the user has written it since) and the unsaved
    // state go back to what they were before the typing, so that the search is never taken for a new name of
    // the course shown.
    void UndoPickerTyping();
    // The name field is written anew (a course shown, the fields cleared, a save): no search is left to undo.
    void ForgetPickerTyping() { m_search.active = false; }
    void ResetPhones(const QString &text);
    void FillPicker(bool trimLeadingBlanks);
    void SetDetailFieldsEnabled(bool enabled);
    void SetGridEnabled(bool enabled);
    void WriteTexts(const CourseEntryTexts &t);
    void SetGridText(int column, int item, const QString &text);

    // The grid's handlers, one set per column, fed by the platform's key events.
    void Grid_KeyDown(int column, int item, int keyCode);
    void Grid_KeyPress(int column, int item, int &keyAscii);
    void Grid_KeyUp(int column, int item, int keyCode);
    void Grid_GotFocus(int column, int item);
    QLineEdit *Cell(int column, int item) const;
    bool FindCell(QObject *o, int &column, int &item) const;
    void SyncGridFromWidgets();
    void SyncWidgetsFromGrid();

    // The text fields' character events.
    void Field_KeyPress(QWidget *field, int &keyAscii);
    void txtRating_LostFocus();

    CourseGridKeys m_grid;
    int mFirstActivation = 0;
    bool m_syncing = false;
    bool m_quietPicker = false; // the picker is being put back on the course shown: its click does nothing
    // The search typed into the picker since the name field was last written by the window: the name
    // field's text before it and the text the picker gave it, and whether the window held edits before it or
    // holds any made since.
    struct PickerSearch {
        bool active = false;
        QString nameBefore, typed;
        bool edited = false;
    } m_search;
};
