#include "golfers_courses/course_card_command.h"

#include "golfers_courses/course_card_print.h"
#include "golfers_courses/frmCourse.h"
#include "model/app_state.h"
#include "platform/masked_edit.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "reports/report_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CourseCardTexts CourseCardTextsOf(const frmCourse &w)
{
    CourseCardTexts card;
    card.name = w.txtCNAME->text();
    card.address = w.txtAddress->text();
    card.city = w.txtCity->text();
    card.country = w.txtCountry->text();
    card.zip = w.txtZip->text();
    for (int i = 0; i < 22; ++i) {
        card.hole[i] = w.hole[i]->text();
        card.hcp[i] = w.hcp[i]->text();
        card.yrd[i] = w.yrd[i]->text();
        card.par[i] = w.par[i]->text();
    }
    card.fee = w.txtFee->text();
    card.rating = w.txtRating->text();
    card.slope = w.txtSlope->text();
    card.phone1 = w.txtPhone1->Text().left(22);
    card.phone2 = w.txtPhone2->Text().left(22);
    card.phone3 = w.txtPhone3->Text().left(22);
    card.notes = w.txtCNote->toPlainText();
    return card;
}

void PrintCourseCardFromWindow(frmCourse &window)
{
    const CourseCardTexts card = CourseCardTextsOf(window);
    RunReportPrint(
        window.dialPrint, &window,
        [&card](ReportProgress &progress) {
            PrintCourseCard(Printer(), card, gOwnerName, ReportGolferName(), progress);
        },
        false);
}
