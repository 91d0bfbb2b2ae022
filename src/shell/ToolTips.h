#pragma once
// The Tips and Trivia window: one tip at a time under "Did you know . . . ", Next and Back with
// wrap-around, and the check box that offers the tips at start-up.
#include "platform/form.h"
#include "shell/tip_markup.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The tip box: draws the runs of a laid-out marked text and keeps them until the next text.
class TipBox : public QWidget {
    Q_OBJECT
public:
    explicit TipBox(QWidget *parent = nullptr);

    // Clears the box and draws `text` with its marks, wrapped at the box's width.
    void PrintMarkedText(const QString &text);

    const TipLayout &Layout() const { return m_layout; }
    int LineHeight() const;
    int TextColour() const { return m_colour; } // palette number of the current text colour, -1 = the box's own
    QFont RunFont(const TipStyle &style) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TipLayout m_layout;
    int m_colour = -1;
};

class ToolTips : public Form {
    Q_OBJECT
public:
    ToolTips();

    QFrame *Frame1 = nullptr;
    QWidget *Picture2 = nullptr;
    QLabel *Picture3 = nullptr;
    QLabel *Label2 = nullptr;
    TipBox *Picture4 = nullptr;
    QPushButton *Command2 = nullptr; // Next
    QPushButton *Command3 = nullptr; // Back
    QPushButton *Command1 = nullptr; // Ok
    QCheckBox *Check3D1 = nullptr;

    QStringList mTips;
    int16_t mTipIndex = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

public slots:
    void Command2_Click();
    void Command3_Click();
    void Command1_Click();
    void Check3D1_Click();

private:
    void ShowTip();
};
