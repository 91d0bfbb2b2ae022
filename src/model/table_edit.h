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
//
// The copy goes into storage kept from one edit to the next (one for each kind of table, used by one edit at a
// time): a round table of 32 megabytes is then copied in a few milliseconds, where fresh memory would first
// have to be handed out and cleared page by page, which costs several times as much.
#include "model/record_files.h"

#include <cstdint>
#include <memory>

template <typename Table>
class TableEdit {
public:
    TableEdit(Table &table, int16_t &count) : TableEdit(table, count, count) {}
    // countBefore: the count to put back when it is not the count now (a record already added and counted
    // by an earlier step of the same edit).
    TableEdit(Table &table, int16_t &count, int16_t countBefore)
        : m_table(table), m_count(count), m_savedCount(countBefore)
    {
        Kept &kept = KeptStorage();
        if (kept.inUse) {
            m_own = std::make_unique<Table>(table); // an edit of the same kind of table is under way
            m_saved = m_own.get();
            return;
        }
        kept.inUse = true;
        m_saved = &kept.table;
        try {
            kept.table = table;
        } catch (...) {
            kept.inUse = false;
            throw;
        }
    }
    TableEdit(const TableEdit &) = delete;
    TableEdit &operator=(const TableEdit &) = delete;
    ~TableEdit()
    {
        if (!m_settled)
            PutBack();
        if (!m_own)
            KeptStorage().inUse = false;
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
    struct Kept {
        Table table;
        bool inUse = false;
    };
    static Kept &KeptStorage()
    {
        static Kept kept;
        return kept;
    }

    void PutBack()
    {
        m_table = *m_saved;
        m_count = m_savedCount;
    }

    Table &m_table;
    int16_t &m_count;
    std::unique_ptr<Table> m_own; // the copy, when the kept storage is taken
    Table *m_saved = nullptr;
    const int16_t m_savedCount;
    bool m_settled = false;
};
