// The files of a golfer on disk.
#pragma once

#include "model/app_state.h"

// Whether any of the round, hole-note or range files of golfer `number` exists in the data folder.
bool GolferFilesExist(int number);
// Deletes the round, hole-note and range files of golfer `number` (each when it exists).
void DeleteGolferFiles(int number);

// The golfer's files could not be read (`message`: the file that is damaged, or what stops an earlier change
// from being finished): the message is shown and the program ends, as it does when a file cannot be read at
// start-up, rather than going on with half of his records.
void ReportGolferFilesFailure(const QString &message);
