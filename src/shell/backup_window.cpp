/*
 * Shows one folder's subfolders at a time and turns the highlight in that list into a full path.
 * ShowPlace records the folder shown in m_shownPath, which Dir2Path falls back on and SetDir2Path
 * measures new paths against. Form_Load disables the main window and stops its clock, and
 * Command3_Click undoes both, so a way of closing that bypasses it would leave the main window
 * disabled.
 */
#include "shell/backup_window.h"

#include "model/app_state.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

BackupWindowBase::BackupWindowBase(const QString &prompt) : prompt_(prompt)
{
    SetBorderStyle(BorderStyle::FixedSingle, true);
    SetClientSizeTwips(this, 5895, 4560);
    HelpContextID = 999;

    // Two lines: the status, and the folder it concerns.
    lbl1 = new QLabel(this);
    // A folder name may hold characters that look like markup; plain text shows them as they are.
    lbl1->setTextFormat(Qt::PlainText);
    lbl1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(lbl1, 120, 120, 5655, 480);
    Drive1 = new QComboBox(this);
    SetTwipsGeometry(Drive1, 120, 690, 5655, 345);
    Dir2 = new QTreeView(this);
    SetTwipsGeometry(Dir2, 120, 1140, 5655, 2610);
    Command3 = new QPushButton(QStringLiteral("&Close"), this);
    SetTwipsGeometry(Command3, 3435, 3930, 1500, 450);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    Dir2->setModel(model_);
    Dir2->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir2->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column)
        Dir2->hideColumn(column);

    places_ = BackupPlaces();
    for (const BackupPlace &place : places_)
        Drive1->addItem(place.label, place.path);

    // activated comes from the user's choice alone, also when the same entry is picked again, so a
    // place can be retried once its disk is in.
    connect(Drive1, &QComboBox::activated, this, &BackupWindowBase::Drive1_Change);
    connect(Dir2, &QTreeView::clicked, this, [this] { FolderClicked(); });
    // setModel gives the view a new selection model, so this must come after it. One mouse click
    // can raise both signals, so an override of FolderClicked must bear being called twice.
    connect(Dir2->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { FolderClicked(); });
    connect(Command3, &QPushButton::clicked, this, &BackupWindowBase::Command3_Click);
}

void BackupWindowBase::Form_Load()
{
    Forms::EnableMain(false);
    StopMainClock();
    ShowStatus(prompt_);
    ShowPlace(QDir::homePath());
}

// Works on the text of the path: "/home/u/../v/" becomes "/home/v", but symbolic links are not
// resolved.
QString FullFolderPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void BackupWindowBase::ShowPlace(const QString &path)
{
    // The model and the view each have their own root: this one makes the model read and watch the
    // folder, the next line makes the view start there.
    model_->setRootPath(path);
    Dir2->setRootIndex(model_->index(path));
    // Clearing a highlight can call FolderClicked while m_shownPath still names the previous
    // folder.
    Dir2->selectionModel()->clear();
    m_shownPath = FullFolderPath(path);
    const int place = PlaceOfPath(places_, path);
    if (place >= 0) {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(place);
    }
}

QString BackupWindowBase::Dir2Path() const
{
    // A selected row can yield an index for each of its columns; the one in column 0 stands for
    // the row.
    for (const QModelIndex &index : Dir2->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            return FullFolderPath(model_->filePath(index));
    return m_shownPath;
}

void BackupWindowBase::SetDir2Path(const QString &path)
{
    const QString full = FullFolderPath(path);
    const QString root = m_shownPath.endsWith(QLatin1Char('/')) ? m_shownPath : m_shownPath + QLatin1Char('/');
    // A path outside the list, or the shown folder itself, moves the list to the parent so that
    // the folder becomes a row to highlight. With /home/u shown, /mnt/stick/golf brings up
    // /mnt/stick. "/" has no parent and is shown itself.
    if (!full.startsWith(root) || full == m_shownPath)
        ShowPlace(full == QLatin1String("/") ? full : QFileInfo(full).path());
    if (full == m_shownPath)
        return; // the folder shown itself: nothing to highlight
    const QModelIndex index = model_->index(full);
    if (!index.isValid())
        return;
    // Opens the folders between the list's root and the target, or the highlighted row would stay
    // hidden in a closed branch.
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != Dir2->rootIndex(); parent = parent.parent())
        Dir2->expand(parent);
    Dir2->setCurrentIndex(index);
    Dir2->scrollTo(index);
}

void BackupWindowBase::ShowStatus(const QString &text, const QString &folderLine)
{
    if (folderLine.isEmpty()) {
        lbl1->setText(text);
        lbl1->setToolTip(QString());
        return;
    }
    // The shortening fits the label's present width and is not redone if that changes later.
    const QString line = lbl1->fontMetrics().elidedText(folderLine, Qt::ElideMiddle, lbl1->width());
    lbl1->setText(text + QLatin1Char('\n') + line);
    lbl1->setToolTip(text + QLatin1Char('\n') + folderLine);
}

void BackupWindowBase::Drive1_Change()
{
    ShowStatus(prompt_);
    const QString path = Drive1->currentData().toString();
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) {
        // A place that is not ready: say so and go back to the home folder.
        MsgBox(QStringLiteral("The drive or folder ") + path +
                   QStringLiteral(" cannot be read.\nInsert the disk or choose another place."),
               MsgStyle::OkOnly);
        // This also sets the drive list back, since ShowPlace selects the entry that holds the
        // path.
        ShowPlace(QDir::homePath());
        return;
    }
    ShowPlace(path);
}

void BackupWindowBase::Command3_Click()
{
    Forms::EnableMain(true);
    StartMainClock();
    Unload();
}

void BackupWindowBase::TitleBarClose()
{
    Command3_Click();
}
