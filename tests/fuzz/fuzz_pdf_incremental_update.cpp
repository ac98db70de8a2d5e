// Reads arbitrary bytes as a PDF and, where qpdf reads it without repairing it,
// appends a revision that changes the catalog and adds an object and a stream.
// The copy must read back through the new revision: the catalog's new key, the
// new stream's data, and a /Prev that names the section before.
#include "stamper/pdf/pdf_incremental_update.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>

#include <cstdint>
#include <exception>
#include <string>

namespace {

using vermil::pdf::PdfIncrementalUpdate;

const std::string streamData = "0 0 1 rg 0 0 10 10 re f\n";

// The copy with one revision more; empty when the input takes none.
std::string updated(const std::string& bytes) {
    QPDF document;
    document.setSuppressWarnings(true);
    try {
        document.processMemoryFile("input", bytes.data(), bytes.size());
        QPDFObjectHandle root = document.getRoot();
        if (document.anyWarnings() || !root.isDictionary())
            return {};
        auto update = PdfIncrementalUpdate::begin(document, bytes);
        if (!update)
            return {};
        update->watch(root);
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&document, streamData);
        QPDFObjectHandle note = document.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Note (an added revision) /Drawing null >>"));
        note.replaceKey("/Drawing", stream);
        root.replaceKey("/VermilFuzz", note);
        if (document.anyWarnings())
            return {};
        return bytes + update->appended();
    } catch (const std::exception&) {
        return {};
    }
}

void requireReadBack(const std::string& copy) {
    QPDF document;
    document.setSuppressWarnings(true);
    try {
        document.processMemoryFile("copy", copy.data(), copy.size());
        QPDFObjectHandle drawing = document.getRoot().getKey("/VermilFuzz").getKey("/Drawing");
        const std::shared_ptr<Buffer> data = drawing.getStreamData();
        const std::string read(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        if (read == streamData && document.getTrailer().getKey("/Prev").isInteger())
            return;
    } catch (const std::exception&) {
    }
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string copy = updated(bytes);
    if (!copy.empty())
        requireReadBack(copy);
    return 0;
}
