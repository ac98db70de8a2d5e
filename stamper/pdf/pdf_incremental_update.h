#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vermil::pdf {

// How a file's cross-references are written: a table ("xref" ... "trailer") or
// a cross-reference stream (PDF 1.5).
enum class XrefKind { Table, Stream };

// A new revision appended to a PDF, leaving its bytes as they are: the objects
// made since the update began and those watched that changed since, a
// cross-reference section of the kind the file's last one is, and a trailer that
// chains back to it (/Prev) and carries /Root, /Info, /ID and /Encrypt. A
// signature over the earlier bytes stays valid for the revision it signs.
// Encrypted documents are not handled: their strings and streams would have to
// be encrypted.
//
//     auto update = PdfIncrementalUpdate::begin(document, bytes);
//     update->watch(page.getObjectHandle());   // before changing it
//     ... change the page, make new objects ...
//     std::string stamped = bytes + update->appended();
class PdfIncrementalUpdate {
public:
    // nullopt when the file's last cross-reference section cannot be found from
    // its end (startxref), or the header qpdf reads offsets from is not at its
    // start: nothing could chain back as qpdf and other readers see the file.
    static std::optional<PdfIncrementalUpdate> begin(QPDF& document, std::string_view original);

    XrefKind xrefKind() const { return kind_; }

    // Remembers how `object` (an indirect object) reads now; written when it
    // reads otherwise at the end. The first look is the one kept.
    void watch(QPDFObjectHandle object);
    // Written whatever it holds: a stream whose data was replaced.
    void markChanged(QPDFObjectHandle object);

    // The bytes that follow the original file.
    std::string appended() const;

private:
    PdfIncrementalUpdate(QPDF& document, std::size_t originalSize, long long lastXref,
                         XrefKind kind, int highestObject);

    QPDF* document_;
    std::size_t originalSize_;
    long long lastXref_;
    XrefKind kind_;
    int highestObject_;
    std::map<QPDFObjGen, std::string> watched_;
    std::set<QPDFObjGen> changed_;
};

} // namespace vermil::pdf
