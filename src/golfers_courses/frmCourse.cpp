#include "golfers_courses/frmCourse.h"

#include "golfers_courses/course_card_command.h"
#include "golfers_courses/course_card_print.h"

#include "model/app_state.h"
#include "model/exchange_sort.h"
#include "model/legacy_text.h"
#include "model/record_files.h"
#include "model/table_edit.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/list_box.h"
#include "platform/masked_edit.h"
#include "platform/msgbox.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "platform/write_failure.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kNameLength = 25;
constexpr int kAddressLength = 30;
constexpr int kCityLength = 30;
constexpr int kCountryLength = 15;
constexpr int kZipLength = 10;
constexpr int kNoteLength = 240;
constexpr int kRatingLength = 4;
// Each text box keeps no more than its record field holds, so nothing typed is cut on save.
static_assert(kNameLength <= decltype(CourseRecord::Name)::Size);
static_assert(kAddressLength <= decltype(CourseRecord::Address)::Size);
static_assert(kCityLength <= decltype(CourseRecord::City)::Size);
static_assert(kCountryLength <= decltype(CourseRecord::Country)::Size);
static_assert(kZipLength <= decltype(CourseRecord::Zip)::Size);
static_assert(kNoteLength <= decltype(CourseRecord::Notes)::Size);

// Moves the focus to a control when it can take it; otherwise nothing happens.
void FocusTo(QWidget *w)
{
    if (w && w->isEnabled() && !w->isHidden())
        w->setFocus(Qt::OtherFocusReason);
}

bool AskCourse(const CourseMessage &m)
{
    int style = MsgStyle::OkOnly;
    switch (m.kind) {
    case CourseMessageKind::Information:
        style = MsgStyle::OkOnly | MsgStyle::Information;
        break;
    case CourseMessageKind::Plain:
        style = MsgStyle::OkOnly;
        break;
    case CourseMessageKind::Question:
        style = MsgStyle::OkCancel | MsgStyle::Question;
        break;
    }
    return MsgBox(m.text, style, m.title) == MsgAnswer::Ok;
}

// The course picker. Opening its list after a name was typed into its text part picks the course the name
// names (the combo box's own rule); the list then stands on the course picked, or, when the text names none, on
// the course the typing has found as the text part's completion shows it, so that Enter there picks it.
class CoursePicker final : public ComboBox {
public:
    explicit CoursePicker(QWidget *parent) : ComboBox(parent, ComboBox::Style::DropdownCombo) {}

    void showPopup() override
    {
        ComboBox::showPopup();
        int row = ListIndex(); // the text names an entry
        if (row < 0) {
            QStringList entries;
            for (int i = 0; i < ListCount(); ++i)
                entries.append(List(i));
            row = PickerEntryFor(entries, Text());
        }
        if (row >= 0)
            view()->setCurrentIndex(model()->index(row, modelColumn()));
    }
};

// Sorts entries 1 to gCourseCount of the course table by name.
void SortCoursesByName()
{
    ExchangeSortRange(gCourses, 1, gCourseCount, CourseKeyLess);
}

} // namespace

frmCourse::frmCourse()
{
    // Layout, in twips: the fields on the left, the hole grid in the middle, the buttons on the right.
    auto label = [this](const QString &text, int l, int t, int w, int h = 285) {
        QLabel *lb = MakeTwipsLabel(this, text, l, t, w, h);
        return lb;
    };
    auto line = [this](int maxLength, int l, int t, int w) {
        auto *e = new QLineEdit(this);
        if (maxLength > 0)
            SetMaxLength(e, maxLength);
        HoldToStorableText(e);
        SetTwipsGeometry(e, l, t, w, 315);
        return e;
    };

    // The picker lies under the name field and is 300 twips wider, so that its drop-down button shows at the
    // field's right end.
    CBOCNAME = new CoursePicker(this);
    SetTwipsGeometry(CBOCNAME, 1800, 120, 3240, 315);
    SetMaxLength(CBOCNAME, kNameLength); // its text is copied into the name field
    HoldToStorableText(CBOCNAME);
    label(QStringLiteral(" Course Name:"), 120, 150, 1680);
    txtCNAME = line(kNameLength, 1800, 120, 2940);
    txtCNAME->raise();

    label(QStringLiteral("Address:"), 120, 570, 1680);
    txtAddress = line(kAddressLength, 1800, 540, 3240);
    label(QStringLiteral(" City, State:"), 120, 990, 1680);
    txtCity = line(kCityLength, 1800, 960, 3240);
    label(QStringLiteral("Country, Zip Code:"), 120, 1410, 1680);
    txtCountry = line(kCountryLength, 1800, 1380, 1860);
    txtZip = line(kZipLength, 3780, 1380, 1260);

    auto *phones = label(QStringLiteral("PHONE NUMBERS"), 1800, 1860, 3240);
    QFont bold = phones->font();
    bold.setBold(true);
    phones->setFont(bold);
    auto phone = [&](const QString &caption, int t) {
        label(caption, 120, t + 30, 1680);
        auto *m = new MaskedEdit(this);
        m->setMask(kCoursePhoneMask);
        SetTwipsGeometry(m, 1800, t, 2700, 315);
        return m;
    };
    txtPhone1 = phone(QStringLiteral("Main:"), 2160);
    txtPhone2 = phone(QStringLiteral("Tee Off:"), 2580);
    txtPhone3 = phone(QStringLiteral("Other:"), 3000);

    label(QStringLiteral("Fee$"), 120, 3510, 480);
    txtFee = line(6, 600, 3480, 900);
    label(QStringLiteral("Course Rating"), 1620, 3510, 1440);
    txtRating = line(0, 3060, 3480, 660); // its length is kept by its own key rule
    label(QStringLiteral("SLOPE"), 3840, 3510, 600);
    txtSlope = line(3, 4440, 3480, 600);

    label(QStringLiteral("NOTES:"), 120, 3960, 1680);
    txtCNote = new MultiLineTextBox(this);
    SetMaxLength(txtCNote, kNoteLength);
    HoldToStorableText(txtCNote);
    txtCNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCNote->setTabChangesFocus(true);
    SetTwipsGeometry(txtCNote, 120, 4260, 4920, 2640);

    // The hole grid: line labels, then the stroke index, yards and par columns, one line per grid item.
    constexpr int gridTop = 120, rowHeight = 285;
    constexpr int holeLeft = 5160, hcpLeft = 5820, yrdLeft = 6420, parLeft = 7140;
    constexpr int holeWidth = 660, hcpWidth = 600, yrdWidth = 720, parWidth = 540;
    static const char *const holeTexts[22] = {"Hole", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "Out",
                                              "10",   "11", "12", "13", "14", "15", "16", "17", "18", "In", "Total"};
    const QColor highlight = palette().color(QPalette::Highlight);
    for (int g = 0; g <= 21; ++g) {
        const int top = gridTop + g * rowHeight;
        hole[g] = label(QString::fromLatin1(holeTexts[g]), holeLeft, top + 15, holeWidth, rowHeight - 15);
        hole[g]->setAlignment(Qt::AlignCenter);
        auto cell = [&](int column, int left, int width) {
            auto *e = new QLineEdit(this);
            if (const int length = CourseCellMaxLength(column, g))
                e->setMaxLength(length);
            e->setAlignment(Qt::AlignCenter);
            SetTwipsGeometry(e, left, top, width, rowHeight);
            QPalette pal = e->palette();
            const bool sum = g == 10 || g == 20 || g == 21;
            if (g == 0) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
                e->setFrame(false);
                QFont f = e->font();
                f.setBold(true);
                e->setFont(f);
            } else if (column != kHcpColumn && sum) {
                pal.setColor(QPalette::Text, Qt::red);
            } else if (column != kHcpColumn) {
                pal.setColor(QPalette::Text, highlight);
            } else {
                pal.setColor(QPalette::Text, Qt::black);
            }
            e->setPalette(pal);
            e->setProperty("designColour", pal.color(QPalette::Text));
            if (g > 0) {
                AttachEntryCellKeyEvents(e, {[this, column, g](int k, int) { Grid_KeyDown(column, g, k); },
                                             [this, column, g](int &c) { Grid_KeyPress(column, g, c); },
                                             [this, column, g](int k, int) { Grid_KeyUp(column, g, k); }});
                e->installEventFilter(this);
            }
            return e;
        };
        hcp[g] = cell(kHcpColumn, hcpLeft, hcpWidth);
        yrd[g] = cell(kYrdColumn, yrdLeft, yrdWidth);
        par[g] = cell(kParColumn, parLeft, parWidth);
    }
    hcp[0]->setText(QStringLiteral("Hcp"));
    yrd[0]->setText(QStringLiteral("Yards"));
    par[0]->setText(QStringLiteral("Par"));
    hole[0]->setFont(bold);

    // The buttons: Clear, Edit and Delete share one place, at most one of them shown.
    auto button = [this](const QString &caption, int t) {
        QPushButton *b = MakeTwipsButton(this, caption, 7860, t, 1320, 435);
        b->setAutoDefault(false);
        return b;
    };
    cmdSave = button(QStringLiteral("&Save"), 240);
    Command3D1 = button(QStringLiteral("&Clear"), 840);
    cmdEdit = button(QStringLiteral("&Edit"), 840);
    cmdDelete = button(QStringLiteral("&Delete"), 840);
    cmdPrint = button(QStringLiteral("&Print"), 1440);
    Command3D7 = button(QStringLiteral("&Help"), 2040);
    cmdExit = button(QStringLiteral("&Close"), 2640);
    SetClientSizeTwips(this, 9360, 7050);

    for (QWidget *w : std::initializer_list<QWidget *>{txtCNAME, txtAddress, txtCity, txtCountry, txtZip, txtPhone1,
                                                       txtPhone2, txtPhone3, txtFee, txtRating, txtSlope, txtCNote})
        AttachKeyEvents(w, {nullptr, [this, w](int &c) { Field_KeyPress(w, c); }, nullptr});
    txtRating->installEventFilter(this);
    HoldToKeyRule(txtRating, RatingCharAllowed, kRatingLength); // pasted or dropped text as their keys take it
    HoldToKeyRule(txtSlope, SlopeCharAllowed);
    // Every edit of a field marks the window changed, whichever way it comes (a key typed, taken or refused,
    // a paste, the middle button, a drop, an undo ...); what the window writes into them itself does not.
    for (QWidget *w : std::initializer_list<QWidget *>{txtCNAME, txtAddress, txtCity, txtCountry, txtZip, txtPhone1,
                                                       txtPhone2, txtPhone3, txtFee, txtRating, txtSlope, txtCNote})
        WatchUserEdits(w, [this] { MarkEdited(); });
    // Text typed into the picker's own text part goes into the name field, and counts as well, until it picks
    // a stored course: then it was the search for that course.
    WatchUserEdits(CBOCNAME, [this] { NotePickerTyping(); });

    connect(CBOCNAME, &ComboBox::Click, this, &frmCourse::CBOCNAME_Click);
    connect(CBOCNAME, &ComboBox::Change, this, &frmCourse::CBOCNAME_Change);
    connect(Command3D1, &QPushButton::clicked, this, &frmCourse::Command3D1_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmCourse::cmdEdit_Click);
    connect(Command3D7, &QPushButton::clicked, this, &frmCourse::Command3D7_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCourse::CMDEXIT_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCourse::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmCourse::cmdDelete_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCourse::cmdPrint_Click);

    m_grid.onDataChanged = [this] { MarkEdited(); };
}

// ---- Opening ----

void frmCourse::OpenForAdd()
{
    Forms::Unload<frmCourse>();
    // These two steps load the window while gFormMode still holds the previous mode; its first activation
    // applies the add mode.
    frmCourse &f = Forms::Get<frmCourse>();
    f.SetCaption(QStringLiteral("Course Detail Entry"));
    f.CBOCNAME->hide();
    gFormMode = kModeAddCourse;
    f.Show();
    gDataChanged = 0;
}

void frmCourse::OpenForViewOrEdit(int16_t mode)
{
    gFormMode = mode;
    frmCourse &f = Forms::Get<frmCourse>();
    f.CBOCNAME->show();
    f.SetCaption(mode == kModeViewCourse ? QStringLiteral("Course View/Edit") : QStringLiteral("Course Edit"));
    gDataChanged = 0;
    f.FillPicker(false);
    if (gCourseCount >= 1)
        f.SelectCourse(0);
    f.Show();
}

void frmCourse::Form_Load()
{
    gCourseHoles = 0;
    setWindowState(Qt::WindowNoState);
    mFirstActivation = 1;
    if (gFormMode == kModeAddCourse)
        ClearCourseForm();
    gDataChanged = 0;
}

void frmCourse::Form_Activate()
{
    if (mFirstActivation != 1)
        return;
    mFirstActivation = 0;
    if (gFormMode == kModeAddCourse) {
        HelpContextID = 415;
        ClearCourseForm();
        cmdPrint->setEnabled(false);
        Forms::EnableMain(false);
        cmdDelete->hide();
        cmdSave->setEnabled(true);
        Command3D1->show();
        cmdEdit->hide();
    } else if (gFormMode == kModeViewCourse) {
        HelpContextID = 425;
        Forms::EnableMain(false);
        SetDetailFieldsEnabled(false);
        SetGridEnabled(false);
        cmdDelete->hide();
        Command3D1->hide();
        cmdSave->setEnabled(false);
        cmdEdit->show();
    } else if (gFormMode == kModeEditCourse) {
        HelpContextID = 425;
        cmdEdit->hide();
        Forms::EnableMain(false);
        Command3D1->hide();
        cmdDelete->show();
        cmdSave->setEnabled(true);
    }
    gDataChanged = 0;
}

void frmCourse::TitleBarClose()
{
    CMDEXIT_Click();
}

bool frmCourse::HoldsUnsavedWork() const
{
    return isVisible() && gDataChanged == 1;
}

// ---- Showing and clearing ----

void frmCourse::SetDetailFieldsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtCNote, txtAddress, txtCity, txtCountry, txtZip, txtPhone1,
                                                       txtPhone2, txtPhone3, txtFee, txtSlope, txtRating})
        w->setEnabled(enabled);
}

void frmCourse::SetGridEnabled(bool enabled)
{
    m_grid.setHoleCellsEnabled(enabled);
    for (int g = 1; g <= 19; ++g) {
        hcp[g]->setEnabled(enabled);
        yrd[g]->setEnabled(enabled);
        par[g]->setEnabled(enabled);
    }
}

void frmCourse::SetGridText(int column, int item, const QString &text)
{
    m_grid.cell(column, item).setText(text);
    Cell(column, item)->setText(text);
}

void frmCourse::ResetPhones(const QString &text)
{
    for (MaskedEdit *m : {txtPhone1, txtPhone2, txtPhone3}) {
        m->removeMask();
        m->SetText(text);
        m->setMask(kCoursePhoneMask);
    }
}

void frmCourse::ClearCourseForm()
{
    if (gFormMode == kModeAddCourse) {
        ForgetPickerTyping();
        for (int g = 1; g <= 21; ++g)
            for (int c = 0; c < 3; ++c)
                SetGridText(c, g, QString());
        for (QLineEdit *e : {txtCNAME, txtAddress, txtCity, txtCountry, txtZip, txtFee, txtRating, txtSlope})
            e->clear();
        txtCNote->clear();
        ResetPhones(QString());
        Forms::EnableMain(false);
    } else {
        ResetPhones(QString());
    }
}

void frmCourse::WriteTexts(const CourseEntryTexts &t)
{
    txtCNAME->setText(t.name);
    txtAddress->setText(t.address);
    txtCity->setText(t.city);
    txtCountry->setText(t.country);
    txtZip->setText(t.zip);
    txtPhone1->SetText(t.phoneMain);
    txtPhone2->SetText(t.phoneTeeOff);
    txtPhone3->SetText(t.phoneOther);
    txtRating->setText(t.rating);
    txtFee->setText(t.fee);
    txtSlope->setText(t.slope);
    txtCNote->setPlainText(t.notes);
    for (int g = 1; g <= 21; ++g) {
        SetGridText(kParColumn, g, t.par[g]);
        SetGridText(kYrdColumn, g, t.yrd[g]);
        SetGridText(kHcpColumn, g, t.hcp[g]);
    }
}

void frmCourse::ShowCourse()
{
    const int index = CBOCNAME->ListIndex();
    if (index < 0 || index + 1 > gCourseCount)
        return;
    gCurrentCourse = int16_t(index + 1);
    WriteTexts(CourseTextsForShow(gCourses[gCurrentCourse]));
    ForgetPickerTyping();
    gDataChanged = 0;
}

CourseEntryTexts frmCourse::ReadTexts() const
{
    CourseEntryTexts t;
    t.name = txtCNAME->text();
    t.address = txtAddress->text();
    t.city = txtCity->text();
    t.country = txtCountry->text();
    t.zip = txtZip->text();
    t.phoneMain = txtPhone1->Text();
    t.phoneTeeOff = txtPhone2->Text();
    t.phoneOther = txtPhone3->Text();
    t.fee = txtFee->text();
    t.rating = txtRating->text();
    t.slope = txtSlope->text();
    t.notes = txtCNote->toPlainText();
    for (int g = 1; g <= 21; ++g) {
        t.par[g] = par[g]->text();
        t.yrd[g] = yrd[g]->text();
        t.hcp[g] = hcp[g]->text();
    }
    return t;
}

CourseCardTexts frmCourse::CardTexts() const
{
    const CourseEntryTexts t = ReadTexts();
    CourseCardTexts card;
    card.name = t.name;
    card.address = t.address;
    card.city = t.city;
    card.country = t.country;
    card.zip = t.zip;
    card.fee = t.fee;
    card.rating = t.rating;
    card.slope = t.slope;
    card.phone1 = t.phoneMain.left(decltype(CourseRecord::PhoneMain)::Size);
    card.phone2 = t.phoneTeeOff.left(decltype(CourseRecord::PhoneTeeOff)::Size);
    card.phone3 = t.phoneOther.left(decltype(CourseRecord::PhoneOther)::Size);
    card.notes = t.notes;
    card.hcp = t.hcp;
    card.yrd = t.yrd;
    card.par = t.par;
    card.hcp[0] = hcp[0]->text();
    card.yrd[0] = yrd[0]->text();
    card.par[0] = par[0]->text();
    for (int i = 0; i < 22; ++i)
        card.hole[size_t(i)] = hole[size_t(i)]->text();
    return card;
}

void frmCourse::FillPicker(bool trimLeadingBlanks)
{
    CBOCNAME->SetRedraw(false);
    CBOCNAME->Clear();
    for (int i = 1; i <= gCourseCount; ++i) {
        const QString name = gCourses[i].Name.str();
        CBOCNAME->AddItem(trimLeadingBlanks ? LTrim(name) : name);
    }
    CBOCNAME->SetRedraw(true);
}

void frmCourse::SelectCourse(int index)
{
    CBOCNAME->SetListIndex(index);
}

void frmCourse::SetPickerQuietly(int index)
{
    m_quietPicker = true;
    CBOCNAME->SetListIndex(index);
    m_quietPicker = false;
}

MsgAnswer frmCourse::AskSaveChanges()
{
    return AskBeforeDroppingWork(course_text::kCloseQuestion, MsgStyle::YesNo | MsgStyle::Critical,
                                 course_text::kCloseTitle);
}

// ---- Handlers ----

void frmCourse::MarkEdited()
{
    gDataChanged = 1;
    m_search.edited = true;
}

void frmCourse::NotePickerTyping()
{
    if (gFormMode != kModeAddCourse && !m_search.active)
        m_search = {true, txtCNAME->text(), QString(), gDataChanged == 1};
    gDataChanged = 1;
}

void frmCourse::UndoPickerTyping()
{
    if (!m_search.active)
        return;
    if (txtCNAME->text() == m_search.typed)
        txtCNAME->setText(m_search.nameBefore);
    gDataChanged = m_search.edited ? 1 : 0;
    ForgetPickerTyping();
}

void frmCourse::CBOCNAME_Click()
{
    if (m_quietPicker)
        return;
    // A course picked after a name was typed into the picker: the typing was the search for it, and the
    // question below, if any, is about the edits of the fields.
    UndoPickerTyping();
    if (gDataChanged == 1) {
        AskBeforeAnotherCourse(CBOCNAME->ListIndex());
        return;
    }
    ClearCourseForm();
    if (gFormMode != kModeAddCourse)
        ShowCourse();
}

void frmCourse::AskBeforeAnotherCourse(int picked)
{
    // While the question is up the picker names the course whose edits it asks about.
    const int shown = gCurrentCourse - 1;
    SetPickerQuietly(shown >= 0 && shown < CBOCNAME->ListCount() ? shown : -1);
    const MsgAnswer answer = AskSaveChanges();
    if (answer == MsgAnswer::Yes) {
        // The save sorts the courses again: the course picked is found by its record afterwards.
        const bool another = picked != shown && picked >= 0 && picked < gCourseCount;
        const CourseRecord pickedCourse = another ? gCourses[picked + 1] : CourseRecord{};
        if (!cmdSave_Click() || !another)
            return; // not saved: the course shown keeps its edits; or the course picked was the one saved
        picked = -1;
        for (int i = 1; i <= gCourseCount; ++i)
            if (gCourses[i] == pickedCourse) {
                picked = i - 1;
                break;
            }
    } else if (answer == MsgAnswer::No) {
        gDataChanged = 0;
        if (picked < 0)
            picked = shown; // no entry to show: the course shown, as stored, takes the place of its edits
    } else {
        return; // the question closed without an answer: the course shown keeps its edits
    }
    if (picked >= 0)
        SelectCourse(picked);
}

void frmCourse::CBOCNAME_Change()
{
    NotePickerTyping(); // before the name field takes the text
    txtCNAME->setText(CBOCNAME->Text());
    m_search.typed = txtCNAME->text();
}

void frmCourse::Command3D1_Click()
{
    gCourseHoles = 0;
    if (MsgBox(course_text::kClearQuestion, MsgStyle::YesNo | MsgStyle::Critical, course_text::kClearTitle) !=
        MsgAnswer::Yes)
        return; // the changes stay on screen, and so does the flag that Close asks by
    gDataChanged = 0;
    ForgetPickerTyping();
    for (QLineEdit *e : {txtCNAME, txtAddress, txtCity, txtCountry, txtZip, txtFee, txtRating, txtSlope})
        e->clear();
    txtCNote->clear();
    ResetPhones(QString());
    for (int g = 1; g <= 21; ++g)
        for (int c = 0; c < 3; ++c)
            SetGridText(c, g, QString());
}

void frmCourse::cmdEdit_Click()
{
    SetDetailFieldsEnabled(true);
    cmdSave->setEnabled(true);
    cmdEdit->hide();
    cmdDelete->show();
    SetGridEnabled(true);
    gDataChanged = 0;
    m_search.edited = false; // the edits before count no more; a search typed before is still undone
}

void frmCourse::Command3D7_Click()
{
    // Help: what the F1 key does in the window, the topic of its help context.
    PressHelpKey();
}

void frmCourse::CMDEXIT_Click()
{
    if (gFormMode == kModeViewCourse) {
        cmdEdit->hide();
        SetDetailFieldsEnabled(true);
    }
    if (gDataChanged == 1) {
        const MsgAnswer answer = AskSaveChanges();
        if (answer == MsgAnswer::Yes)
            cmdSave_Click();
        if (answer != MsgAnswer::No)
            return; // saved, or the question closed without an answer: the window stays with its changes
    }
    gDataChanged = 0;
    Forms::EnableMain(true);
    Unload();
}

bool frmCourse::cmdSave_Click()
{
    const CourseSaveCheck check = CheckCourseForSave(ReadTexts(), AskCourse);
    // An offer taken stays in its field, whatever happens next.
    if (check.rating != txtRating->text())
        txtRating->setText(check.rating);
    if (check.slope != txtSlope->text())
        txtSlope->setText(check.slope);
    if (!check.accepted) {
        if (check.focus == CourseSaveFocus::Rating)
            FocusTo(txtRating);
        else if (check.focus == CourseSaveFocus::Slope)
            FocusTo(txtSlope);
        return false;
    }

    const int p = gCurrentCourse - 1;
    const bool replacing = !CBOCNAME->isHidden();
    int target = 0;
    if (replacing) {
        if (gCurrentCourse < 1 || gCurrentCourse > gCourseCount)
            return false; // no course shown to replace
        target = gCurrentCourse;
    } else if (!RecordCountFits(gCourseCount + 1, kMaxCourses)) {
        MsgBox(TooManyRecordsMessage(kCourseFileName, kMaxCourses), MsgStyle::OkOnly | MsgStyle::Exclamation,
               course_text::kSaveTitle);
        return false;
    }

    TableEdit edit(gCourses, gCourseCount);
    if (!replacing) {
        gCourseCount = int16_t(gCourseCount + 1);
        target = gCourseCount;
    }
    gCourses.RedimPreserve(gCourseCount + 2);
    if (!replacing)
        gCourses[target] = CourseRecord{};
    FillCourseRecord(ReadTexts(), gCourses[target]);
    gCourseHoles = 0;
    SortCoursesByName();

    const FileResult written = RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount);
    if (!edit.Commit(written)) {
        ReportWriteFailure(written, course_text::kSaveTitle);
        return false;
    }

    // Stored: nothing is left unsaved, so the course the picker shows next comes without a question.
    gDataChanged = 0;
    ForgetPickerTyping();
    FillPicker(true);
    if (gFormMode != kModeAddCourse)
        SelectCourse(p);
    else
        ClearCourseForm();
    MsgBox(course_text::kSaved, MsgStyle::OkOnly | MsgStyle::Information, course_text::kSavedTitle);
    return true;
}

void frmCourse::cmdDelete_Click()
{
    if (MsgBox(course_text::kDeleteQuestion, MsgStyle::YesNo | MsgStyle::Critical, course_text::kDeleteTitle) !=
        MsgAnswer::Yes) {
        gCourseHoles = 0;
        return; // nothing deleted: unsaved changes still count
    }
    // The course shown is the one deleted; with none shown there is nothing to delete.
    const int d = gCurrentCourse;
    if (d < 1 || d > gCourseCount) {
        gCourseHoles = 0;
        return;
    }
    TableEdit edit(gCourses, gCourseCount);
    gCourses[d] = gCourses[gCourseCount];
    gCourseCount = int16_t(gCourseCount - 1);
    SortCoursesByName();
    const FileResult written =
        ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, gCourseCount);
    if (!edit.Commit(written)) {
        ReportWriteFailure(written, course_text::kDeleteTitle);
        gCourseHoles = 0;
        return;
    }
    gDataChanged = 0;
    ForgetPickerTyping();
    FillPicker(true);
    if (gCourseCount > 0) {
        SelectCourse(0);
    } else {
        gCurrentCourse = 0;
        Forms::EnableMain(true);
        Hide();
        return;
    }
    gCourseHoles = 0;
}

void frmCourse::cmdPrint_Click()
{
    // The printed course card of the course on screen.
    PrintCourseCardFromWindow(*this);
}

// ---- Keys ----

QLineEdit *frmCourse::Cell(int column, int item) const
{
    switch (column) {
    case kHcpColumn:
        return hcp[item];
    case kYrdColumn:
        return yrd[item];
    default:
        return par[item];
    }
}

bool frmCourse::FindCell(QObject *o, int &column, int &item) const
{
    for (int g = 1; g <= 21; ++g) {
        for (int c = 0; c < 3; ++c)
            if (Cell(c, g) == o) {
                column = c;
                item = g;
                return true;
            }
    }
    return false;
}

void frmCourse::SyncGridFromWidgets()
{
    for (int g = 1; g <= 21; ++g)
        for (int c = 0; c < 3; ++c) {
            QLineEdit *e = Cell(c, g);
            CourseGridCell &cell = m_grid.cell(c, g);
            cell.text = e->text();
        }
}

void frmCourse::SyncWidgetsFromGrid()
{
    m_syncing = true;
    for (int g = 1; g <= 21; ++g) {
        for (int c = 0; c < 3; ++c) {
            QLineEdit *e = Cell(c, g);
            const CourseGridCell &cell = m_grid.cell(c, g);
            if (e->text() != cell.text)
                e->setText(cell.text);
            QColor colour = e->property("designColour").value<QColor>();
            if (cell.colour == CourseCellColour::WindowText)
                colour = palette().color(QPalette::Text);
            else if (cell.colour == CourseCellColour::Hidden)
                colour = e->palette().color(QPalette::Base);
            if (e->palette().color(QPalette::Text) != colour) {
                QPalette pal = e->palette();
                pal.setColor(QPalette::Text, colour);
                e->setPalette(pal);
            }
        }
    }
    if (m_grid.focusColumn() >= 0) {
        QLineEdit *f = Cell(m_grid.focusColumn(), m_grid.focusItem());
        if (QApplication::focusWidget() != f && f->isEnabled() && !f->isHidden())
            f->setFocus(Qt::OtherFocusReason);
    }
    m_syncing = false;
}

void frmCourse::Grid_KeyDown(int column, int item, int keyCode)
{
    if (keyCode == virtual_keys::kF1)
        return; // the help key opens the window's help and leaves the cell alone
    SyncGridFromWidgets();
    m_grid.KeyDown(column, item, keyCode);
    SyncWidgetsFromGrid();
}

void frmCourse::Grid_KeyPress(int column, int item, int &keyAscii)
{
    SyncGridFromWidgets();
    keyAscii = m_grid.KeyPress(column, item, keyAscii);
    SyncWidgetsFromGrid();
}

void frmCourse::Grid_KeyUp(int column, int item, int keyCode)
{
    if (keyCode == virtual_keys::kF1)
        return;
    SyncGridFromWidgets();
    m_grid.KeyUp(column, item, keyCode);
    SyncWidgetsFromGrid();
}

void frmCourse::Grid_GotFocus(int column, int item)
{
    SyncGridFromWidgets();
    m_grid.FocusArrived(column, item);
    if (!m_syncing)
        SyncWidgetsFromGrid();
}

void frmCourse::Field_KeyPress(QWidget *field, int &keyAscii)
{
    // The key has marked the window changed already, taken or refused (the fields' watch).
    const int ch = keyAscii;

    struct Link {
        QWidget *from, *to;
    };
    const Link chain[] = {{txtCNAME, txtAddress}, {txtAddress, txtCity}, {txtCity, txtCountry},
                          {txtCountry, txtZip},   {txtZip, txtPhone1},   {txtPhone1, txtPhone2},
                          {txtPhone2, txtPhone3}, {txtPhone3, txtFee},   {txtFee, txtRating}};
    for (const Link &l : chain)
        if (l.from == field) {
            if (ch == virtual_keys::kEnter)
                FocusTo(l.to);
            return;
        }

    if (field == txtRating) {
        if (ch == virtual_keys::kEnter) {
            txtRating->setText(FormatRatingText(txtRating->text()));
            FocusTo(txtSlope);
        }
        // Digits and the point, as far as the field's four characters allow, and Backspace.
        if (!RatingCharAllowed(ch) ||
            (ch != virtual_keys::kBack && txtRating->text().size() - txtRating->selectedText().size() >= kRatingLength))
            keyAscii = 0;
        return;
    }
    if (field == txtSlope) {
        if (ch == virtual_keys::kEnter) {
            if (!SlopeInRange(txtSlope->text())) {
                MsgBox(course_text::kSlopeRange, MsgStyle::OkOnly, course_text::kSlopeTitle);
                FocusTo(txtSlope);
            } else {
                FocusTo(txtCNote);
            }
            return;
        }
        if (!SlopeCharAllowed(ch))
            keyAscii = 0;
        return;
    }
    // The notes only set the flag; their box holds them to their length, typed or pasted.
}

void frmCourse::txtRating_LostFocus()
{
    txtRating->setText(FormatRatingText(txtRating->text()));
}

bool frmCourse::eventFilter(QObject *watched, QEvent *event)
{
    int column = 0, item = 0;
    if (event->type() == QEvent::FocusIn && FindCell(watched, column, item))
        Grid_GotFocus(column, item);
    else if (event->type() == QEvent::FocusOut && watched == txtRating &&
             static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        txtRating_LostFocus(); // the box's own context menu leaves the focus with it
    return false;
}
