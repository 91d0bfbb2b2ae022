#pragma once
// The program's printer draws on a recording backend for as long as this object lives, so that a test can
// read what a report printed (texts with their positions and fonts, lines, pages).
#include "platform/printer.h"
#include "platform/printer_recording.h"

#include <memory>

class RecordingPrinter {
public:
    RecordingPrinter()
    {
        auto device = std::make_unique<RecordingPrinterBackend>();
        m_backend = device.get();
        Printer().SetBackend(std::move(device));
    }
    ~RecordingPrinter() { Printer().SetBackend(nullptr); }
    RecordingPrinter(const RecordingPrinter &) = delete;
    RecordingPrinter &operator=(const RecordingPrinter &) = delete;

    RecordingPrinterBackend &backend() const { return *m_backend; }
    RecordingPrinterBackend *operator->() const { return m_backend; }

private:
    RecordingPrinterBackend *m_backend = nullptr;
};
