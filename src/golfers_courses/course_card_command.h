// The course window's Print: the course card of the course on screen, once per copy chosen in the print dialog.
#pragma once

class frmCourse;
struct CourseCardTexts;

// The texts of the card as the window shows them (phones as Save stores them).
CourseCardTexts CourseCardTextsOf(const frmCourse &window);

void PrintCourseCardFromWindow(frmCourse &window);
