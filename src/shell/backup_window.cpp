#include "shell/backup_window.h"

#include "model/app_state.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

BackupWindowBase::BackupWindowBase(const QString &prompt) : prompt_(prompt)
{
    SetBorderStyle(BorderStyle::FixedSingle, true);
    SetClientSizeTwips(this, 5895, 4560);
    HelpContextID = 999;

    lbl1 = new QLabel(this);
    SetTwipsGeometry(lbl1, 120, 120, 5655, 315);
    Drive1 = new QComboBox(this);
    SetTwipsGeometry(Drive1, 120, 540, 5655, 345);
    Dir2 = new QTreeView(this);
    SetTwipsGeometry(Dir2, 120, 990, 5655, 2760);
    Command3 = new QPushButton(QStringLiteral("&Close"), this);
    SetTwipsGeometry(Command3, 3435, 3930, 1500, 450);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    Dir2->setModel(model_);
    Dir2->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column)
        Dir2->hideColumn(column);

    places_ = BackupPlaces();
    for (const BackupPlace &place : places_)
        Drive1->addItem(place.label, place.path);

    connect(Drive1, &QComboBox::activated, this, &BackupWindowBase::Drive1_Change);
    connect(Dir2, &QTreeView::clicked, this, &BackupWindowBase::Dir2_Activated);
    connect(Dir2, &QTreeView::activated, this, &BackupWindowBase::Dir2_Activated);
    connect(Command3, &QPushButton::clicked, this, &BackupWindowBase::Command3_Click);
}

void BackupWindowBase::Form_Load()
{
    Forms::EnableMain(false);
    StopMainClock();
    lbl1->setText(prompt_);
    ShowPlace(QDir::homePath());
}

void BackupWindowBase::ShowPlace(const QString &path)
{
    model_->setRootPath(path);
    Dir2->setRootIndex(model_->index(path));
    dir2Path_ = path;
    const int place = PlaceOfPath(places_, path);
    if (place >= 0) {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(place);
    }
}

void BackupWindowBase::SetDir2Path(const QString &path)
{
    dir2Path_ = path;
    const QModelIndex index = model_->index(path);
    if (index.isValid())
        Dir2->setCurrentIndex(index);
}

void BackupWindowBase::Drive1_Change()
{
    lbl1->setText(prompt_);
    const QString path = Drive1->currentData().toString();
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) {
        // A place that is not ready: say so and go back to the home folder.
        MsgBox(QStringLiteral("The drive or folder ") + path +
                   QStringLiteral(" cannot be read.\nInsert the disk or choose another place."),
               MsgStyle::OkOnly);
        ShowPlace(QDir::homePath());
        return;
    }
    ShowPlace(path);
}

void BackupWindowBase::Dir2_Activated(const QModelIndex &index)
{
    dir2Path_ = model_->filePath(index);
    FolderClicked();
}

void BackupWindowBase::Command3_Click()
{
    Forms::EnableMain(true);
    StartMainClock();
    Unload();
}

void BackupWindowBase::TitleBarClose() { Command3_Click(); }
