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

class BackupWindowBase : public Form
{
    Q_OBJECT
public:
    explicit BackupWindowBase(const QString &prompt);

    QComboBox *Drive1 = nullptr;
    QTreeView *Dir2 = nullptr;
    QLabel *lbl1 = nullptr;
    QPushButton *Command3 = nullptr; // "&Close"

    // The folder the folder list stands on: the backup's destination or the restore's source.
    QString Dir2Path() const { return dir2Path_; }
    void SetDir2Path(const QString &path);

    void Form_Load() override;
    void TitleBarClose() override;

public slots:
    void Drive1_Change();
    void Command3_Click();

protected:
    // A click on a folder (the backup window resets its prompt).
    virtual void FolderClicked() {}
    void ShowPlace(const QString &path);

    QString prompt_;

private:
    void Dir2_Activated(const QModelIndex &index);

    QVector<BackupPlace> places_;
    QFileSystemModel *model_ = nullptr;
    QString dir2Path_;
};

// The main window's side of backup and restore (its clock, and what a restore's reload changes on it).
void MaximiseMainWindow();
void StopMainClock();
void StartMainClock();
