// The "Printing" window: a small window with a progress bar that the print commands show while they print.
#pragma once

#include "platform/form.h"
#include "reports/report_progress.h"

class QFrame;
class QLabel;

class frmprt : public Form {
    Q_OBJECT
public:
    frmprt();

    QLabel *Label1 = nullptr;   // the track of the bar
    QFrame *panel3d2 = nullptr; // the bar

    void Form_Load() override;
    void Form_Paint() override;

    // The full width of the bar: 0.8 times the window's width, in twips.
    double FullBarWidth() const;
    // The bar's width, in twips.
    void SetBarWidth(double twips);
    double BarWidth() const { return barTwips_; }

private:
    double barTwips_ = 1;
};

// The progress of a report on the "Printing" window (loading it when needed). The full width of the bar is
// gPrintProgressWidth.
class PrintingWindowProgress : public ReportProgress {
public:
    void SetBar(double widthTwips) override;
    void Show() override;
    double FullWidth() const override;
};
