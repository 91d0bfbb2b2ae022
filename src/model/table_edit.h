#pragma once
// An edit of one record table and its count that is put back unless its file was written.
//
//   TableEdit edit(gCourses, gCourseCount);
//   ... add, replace or remove records, sort ...
//   const FileResult written = RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount);
//   if (!edit.Commit(written)) {
//       ReportWriteFailure(written, title);
//       return;
//   }
//
// The table and its count are copied when the edit begins. Commit() with a failed write puts them back at
// once (so that what the caller shows next is the table as it was); an edit left without a Commit() (an early
// return, an exception) is put back when it goes out of scope.
#include "model/record_files.h"

#include <cstdint>

template <typename Table>
class TableEdit {
public:
    TableEdit(Table &table, int16_t &count) : TableEdit(table, count, count) {}
    // countBefore: the count to put back when it is not the count now (a record already added and counted
    // by an earlier step of the same edit).
    TableEdit(Table &table, int16_t &count, int16_t countBefore)
        : m_table(table), m_count(count), m_savedTable(table), m_savedCount(countBefore)
    {}
    TableEdit(const TableEdit &) = delete;
    TableEdit &operator=(const TableEdit &) = delete;
    ~TableEdit()
    {
        if (!m_settled)
            PutBack();
    }

    // Keeps the edit when the write succeeded, else puts the table back now. Returns whether it succeeded.
    bool Commit(const FileResult &written)
    {
        if (!written.ok)
            PutBack();
        m_settled = true;
        return written.ok;
    }

private:
    void PutBack()
    {
        m_table = m_savedTable;
        m_count = m_savedCount;
    }

    Table &m_table;
    int16_t &m_count;
    const Table m_savedTable;
    const int16_t m_savedCount;
    bool m_settled = false;
};
