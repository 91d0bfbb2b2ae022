// The lines of the Course List and Phone Numbers previews, built from the course table.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"

#include <QDate>
#include <QStringList>

QStringList CourseListPreviewLines(const OneBasedArray<CourseRecord> &courses, int count, const QDate &today);
QStringList PhoneNumbersPreviewLines(const OneBasedArray<CourseRecord> &courses, int count, const QDate &today);
