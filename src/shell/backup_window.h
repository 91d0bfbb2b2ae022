// What the backup and restore windows share: the drive list (places of this system), the folder list, the
// status label, the Close button, and keeping the main window disabled with its clock stopped while open.
#pragma once

#include "platform/form.h"
#include "shell/backup_places.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

class BackupWindowBase : public Form {
    Q_OBJECT
public:
    explicit BackupWindowBase(const QString &prompt);

    QComboBox *Drive1 = nullptr;
    QTreeView *Dir2 = nullptr;
    QLabel *lbl1 = nullptr;
    QPushButton *Command3 = nullptr; // "&Close"

    // The folder highlighted in the folder list, by mouse or by keyboard, or the folder the list shows
    // when none is: the backup's destination or the restore's source. A full path.
    QString Dir2Path() const;
    // Highlights the folder path (the list shows its parent folder when path lies outside it).
    void SetDir2Path(const QString &path);
    // The folder list shows the folders in path, none highlighted.
    void ShowPlace(const QString &path);

    void Form_Load() override;
    void TitleBarClose() override;

public slots:
    void Drive1_Change();
    void Command3_Click();

protected:
    // A click on a folder, or the highlight moved to another (the backup window resets its prompt).
    virtual void FolderClicked() {}
    // lbl1 shows text, and below it a line that names a folder (shortened in the middle when the label
    // is too narrow for it; the tooltip holds it whole).
    void ShowStatus(const QString &text, const QString &folderLine = QString());

    QString prompt_;

private:
    QVector<BackupPlace> places_;
    QFileSystemModel *model_ = nullptr;
    QString m_shownPath; // the folder whose folders the list shows
};

// A folder's full path as the windows name it.
QString FullFolderPath(const QString &path);

// The main window's side of backup and restore (its clock, and what a restore's reload changes on it).
void MaximiseMainWindow();
void StopMainClock();
void StartMainClock();
