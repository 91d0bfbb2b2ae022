/*
 * Checks the 3D look from the rules down to the pixels. Tag predicates say which controls are
 * wanted, and ControlFrameLines takes such a predicate and returns coloured lines, so the geometry
 * can be compared without painting. Draw3DFrame is tested on windows painted into an image, where
 * both the pixels and the change to the window's palette are examined.
 */
#include "platform/paint3d.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Paint3D, TagTests)
{
    struct Case {
        const char *tag;
        bool frame3d;
        bool outline;
    };
    // "3d" counts anywhere in the tag and in either case, while "ol" must be the whole tag: "OLx"
    // and " OL" are refused.
    const Case cases[] = {
        {"3d", true, false},   {"3D", true, false},   {"x3dy", true, false}, {"ol", false, true},  {"OL", false, true},
        {"OLx", false, false}, {" OL", false, false}, {"", false, false},    {"d3", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TagWants3DFrame(QString::fromLatin1(c.tag)), c.frame3d) << c.tag;
        EXPECT_EQ(TagWantsOutline(QString::fromLatin1(c.tag)), c.outline) << c.tag;
    }
}

TEST(Paint3D, ControlFramesLieOnePixelOutsideTaggedControls)
{
    QWidget window;
    window.resize(400, 300);
    auto *box = new QLabel(&window);
    box->setGeometry(20, 30, 100, 21);
    SetTag(box, QStringLiteral("3d"));
    auto *hidden = new QLabel(&window);
    hidden->setGeometry(200, 10, 50, 10);
    SetTag(hidden, QStringLiteral("long 3D tag"));
    // Being hidden does not spare a control its frame: its four lines, starting at (199, 9), are
    // expected below.
    hidden->hide();
    auto *outlined = new QLabel(&window);
    outlined->setGeometry(5, 5, 10, 10);
    SetTag(outlined, QStringLiteral("ol"));
    auto *frame = new QFrame(&window);
    frame->setGeometry(100, 100, 200, 100);
    auto *inner = new QLabel(frame); // framed at its own, container-relative position
    inner->setGeometry(10, 10, 30, 20);
    SetTag(inner, QStringLiteral("3D"));
    // A tagged menu bar gets no lines, so the list holds twelve, four for each of the three
    // labels.
    auto *menu = new QMenuBar(&window);
    SetTag(menu, QStringLiteral("3D"));

    const QColor grey(128, 128, 128), white(255, 255, 255);
    // The label at (20, 30) of size 100 by 21 gives left 19, top 29, right 20 + 100 = 120 and
    // bottom 30 + 21 = 51. Top and left are grey, bottom and right white. Order matters in this
    // comparison.
    const std::vector<PaintLine> expected = {
        {QLine(19, 29, 120, 29), grey},   {QLine(19, 29, 19, 51), grey},   {QLine(19, 51, 120, 51), white},
        {QLine(120, 29, 120, 51), white}, {QLine(199, 9, 250, 9), grey},   {QLine(199, 9, 199, 20), grey},
        {QLine(199, 20, 250, 20), white}, {QLine(250, 9, 250, 20), white}, {QLine(9, 9, 40, 9), grey},
        {QLine(9, 9, 9, 30), grey},       {QLine(9, 30, 40, 30), white},   {QLine(40, 9, 40, 30), white},
    };
    EXPECT_EQ(ControlFrameLines(window, TagWants3DFrame), expected);

    const std::vector<PaintLine> outline = ControlFrameLines(window, TagWantsOutline);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0], (PaintLine{QLine(4, 4, 15, 4), grey}));
}

TEST(Paint3D, WindowFrameOnlyOnFixedWindowsWithoutTitleButtons)
{
    // When the first argument is false, either of the other two being true is enough to rule the
    // frame out.
    EXPECT_TRUE(WindowGets3DFrame(true, true, true));
    EXPECT_TRUE(WindowGets3DFrame(false, false, false));
    EXPECT_FALSE(WindowGets3DFrame(false, true, false));
    EXPECT_FALSE(WindowGets3DFrame(false, false, true));
}

QImage paintFrame(QWidget &window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    // A fill that is neither black nor the marker colour lets untouched pixels be told from a
    // drawn frame.
    image.fill(QColor(1, 2, 3));
    QPainter painter(&image);
    Draw3DFrame(window, painter);
    painter.end();
    return image;
}

TEST(Paint3D, Draw3DFrameByKindOfWindow)
{
    const QColor marker(9, 9, 9);
    auto setBackground = [&](QWidget &w) {
        QPalette p = w.palette();
        p.setColor(QPalette::Window, marker);
        w.setPalette(p);
    };

    QWidget hidden;
    hidden.resize(50, 40);
    setBackground(hidden);
    paintFrame(hidden);
    EXPECT_EQ(hidden.palette().color(QPalette::Window), marker) << "a hidden window is left alone";

    QWidget sizable;
    sizable.resize(50, 40);
    setBackground(sizable);
    sizable.show();
    const QImage s = paintFrame(sizable);
    // A shown window has its background set to the button colour, replacing the marker, even when
    // it gets no frame.
    EXPECT_EQ(sizable.palette().color(QPalette::Window), sizable.palette().color(QPalette::Button));
    EXPECT_NE(s.pixelColor(49, 39), QColor(0, 0, 0)) << "no frame on a sizable window";

    QWidget borderless(nullptr, Qt::FramelessWindowHint);
    borderless.setFixedSize(50, 40);
    borderless.show();
    const QImage b = paintFrame(borderless);
    // In a 50 by 40 window, x 49 and y 39 are the outermost pixels and are black. One pixel
    // inside, x 1 is light and x 48 dark.
    EXPECT_EQ(b.pixelColor(49, 20), QColor(0, 0, 0));
    EXPECT_EQ(b.pixelColor(20, 39), QColor(0, 0, 0));
    EXPECT_EQ(b.pixel(1, 20), borderless.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(b.pixel(48, 20), borderless.palette().color(QPalette::Dark).rgb());
}

} // namespace
