// The list preview: the lines of the Course List, the Phone Numbers or the Note List in a list, and a Print
// command that prints the report of gReportKind anew from the shared arrays in its own printed layout.
#pragma once

#include "platform/form.h"
#include "platform/print_dialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;

class frmprint : public Form {
    Q_OBJECT
public:
    frmprint();

    QListWidget *List1 = nullptr;
    QPushButton *Command3D1 = nullptr; // "&Print"
    QPushButton *CMDEXIT = nullptr;    // "&Close"
    PrintDialog dialprint;

    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

public slots:
    void Command3D1_Click();
    void CMDEXIT_Click();
};

// The View menu's Course List and Phone Numbers: fill the preview from the course table and show it.
void ShowCourseListPreview();
void ShowPhoneNumbersPreview();
// The Round Notes window's View: shows its notes list (gReportKind is 3) in Arial 9.
void ShowNoteListPreview(const QStringList &lines);
