// What a report tells the "Printing" window while it prints: the width of the bar and when to show it.
// Reports take it as an argument so that their layout can be printed and checked without windows.
#pragma once

class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual void SetBar(double widthTwips) = 0;
    virtual void Show() = 0;
    // The full width of the bar (gPrintProgressWidth).
    virtual double FullWidth() const = 0;
};

// A progress that goes nowhere.
class NoReportProgress : public ReportProgress {
public:
    void SetBar(double) override {}
    void Show() override {}
    double FullWidth() const override { return 3744; }
};
