#pragma once
// TEMPORARY stand-in until the acceptance rules move here (replaced at merge).
#include "model/file_commit.h"

enum class TempFiles { NotYetWritten, AsTheyStand };
struct ChangeCheck {
    enum class Refusal { None, NotOurs, TempFile, CannotRead };
    Refusal refusal = Refusal::None;
    QString fileName;
    QString reason;
    bool copy = false;
    explicit operator bool() const { return refusal == Refusal::None; }
    FileResult ToResult() const { return *this ? FileResult::Success() : FileResult::Failure(fileName, reason); }
};
inline FileResult AcceptChange(const ChangeFolder &folder, std::span<const ChangeLine> lines, TempFiles)
{
    return AcceptChange(folder, lines);
}
inline ChangeCheck CheckChange(const ChangeFolder &folder, std::span<const ChangeLine> lines, TempFiles)
{
    const FileResult r = AcceptChange(folder, lines);
    ChangeCheck c;
    if (!r) {
        c.refusal = ChangeCheck::Refusal::NotOurs;
        c.fileName = r.fileName;
        c.reason = r.reason;
    }
    return c;
}
