#pragma once
// A table's first count records as the bytes of their file: what a test compares a data file with.
#include "model/one_based_array.h"
#include "model/records.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

template <typename R>
QByteArray EncodedSlots(const OneBasedArray<R> &table, int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        const std::vector<uint8_t> slot = EncodeRecord(table[i]);
        bytes.append(reinterpret_cast<const char *>(slot.data()), qsizetype(slot.size()));
    }
    return bytes;
}
