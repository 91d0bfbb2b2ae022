// The printed course card: one page with the course's name and address, its hole table, fees, rating, SLOPE,
// phone numbers and notes. It prints the texts of the course window as they stand.
#pragma once

#include <QString>

#include <array>

class PrinterObject;
class ReportProgress;

struct CourseCardTexts {
    QString name, address, city, country, zip;
    // Items 0 to 21 of the hole table's columns: 0 the headings ("Hole", "Hcp", "Yards", "Par"), then the hole
    // grid (1-9, 10 Out, 11-19, 20 In, 21 Total).
    std::array<QString, 22> hole, hcp, yrd, par;
    QString fee, rating, slope;
    QString phone1, phone2, phone3;
    QString notes;
};

// Prints one copy of the card, without ending the document.
void PrintCourseCard(PrinterObject &printer, const CourseCardTexts &card, const QString &ownerName,
                     const QString &golferName, ReportProgress &progress);
