/*
 * Takes the window's texts once, before the print run starts, and prints from that copy; the
 * callback refers to it, so it must not outlive this function.
 */
#include "golfers_courses/course_card_command.h"

#include "golfers_courses/course_card_print.h"
#include "golfers_courses/frmCourse.h"
#include "model/app_state.h"
#include "platform/printer.h"
#include "reports/report_services.h"

void PrintCourseCardFromWindow(frmCourse &window)
{
    const CourseCardTexts card = window.CardTexts();
    RunReportPrint(
        window.dialPrint, &window,
        [&card](ReportProgress &progress) {
            PrintCourseCard(Printer(), card, gOwnerName, ReportGolferName(), progress);
        },
        false);
}
