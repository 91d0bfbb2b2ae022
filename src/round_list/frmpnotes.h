// The round notes window: the user picks a course, and View lists the hole notes and round notes of the
// rounds played there in the list preview, from which the list can be printed. The main window is disabled
// while it is open; while the preview is up this window is disabled too.
#pragma once

#include "platform/form.h"

#include <QStringList>

class ComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmpnotes : public Form {
    Q_OBJECT
public:
    frmpnotes();

    QLabel *Label1 = nullptr;        // the frame round the controls
    QLabel *Label2 = nullptr;        // "Select a Course then click View"
    ComboBox *lst1 = nullptr;        // the course names
    QLineEdit *pnlcourse = nullptr;  // the course whose notes View lists (the preview prints it too)
    QPushButton *cmdprint = nullptr; // "&View"
    QPushButton *cmdexit = nullptr;  // "&Cancel"

    void Form_Load() override;
    void Form_Activate() override;
    void TitleBarClose() override;

    // The course whose notes View lists, as pnlcourse holds it now (the name as stored, with its blanks): the
    // preview's Print prints the notes of this course.
    QString ChosenCourse() const;

signals:
    // View has built the notes list (gReportKind is 3): the list preview is to show these lines.
    void PreviewRequested(const QStringList &lines);

public slots:
    void lst1_Click();
    void cmdPrint_Click();
    void CMDEXIT_Click();

protected:
    void changeEvent(QEvent *event) override;
};
