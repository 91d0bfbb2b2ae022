// The golfer table in memory and on disk: Golfer.dat, the files of a golfer, and putting the table back
// as it was when a write fails.
#pragma once

#include "model/app_state.h"

// The golfer table as it was, to be put back when a write fails.
struct GolferTableSnapshot {
    IndexedArray<GolferRecord, 1, 8> golfers = gGolfers;
    int16_t count = gGolferCount;
    void Restore() const
    {
        gGolfers = golfers;
        gGolferCount = count;
    }
};

// Shows the message of a write that failed, titled as the window that wrote.
void ReportWriteFailure(const struct FileResult &failure, const QString &title);

// Whether any of the round, hole-note or range files of golfer `number` exists in the data folder.
bool GolferFilesExist(int number);
// Deletes the round, hole-note and range files of golfer `number` (each when it exists).
void DeleteGolferFiles(int number);

// A file of the golfer could not be read: the corrupted-file message names it and the program ends,
// as it does when a file cannot be read at start-up, rather than going on with half of his records.
void ReportUnreadableGolferFile(const QString &fileName);
