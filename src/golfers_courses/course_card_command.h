// The course window's Print: the course card of the course on screen, once per copy chosen in the print dialog.
#pragma once

class frmCourse;

void PrintCourseCardFromWindow(frmCourse &window);
