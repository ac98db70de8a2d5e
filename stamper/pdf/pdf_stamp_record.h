#pragma once

#include "stamper/pdf/pdf_stamp_reading.h"
#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace vermil::pdf {

// The key of a page or annotation dictionary that keeps stamp objects where no
// file may be embedded (PDF/A-1 and PDF/A-2): an array of streams, each one
// stamp object with its number, page, position and file name in its dictionary.
// A second-class name, as private keys must be.
inline constexpr const char* stampDataKey = "/VRML_StampData";

// A stamp found, with the number that orders it among the document's stamps.
struct NumberedStamp {
    long long number;
    PdfStampFound stamp;
};

// Keeps the seal's stamp object in `carrier` (the seal's annotation, or its page
// when the seal is drawn into the page) under stampDataKey, numbered `number`.
void keepStampIn(QPDF& document, QPDFObjectHandle carrier, const PdfSeal& seal,
                 const PdfPlacement& at, long long number);

// The stamps kept with keepStampIn on the document's pages and their
// annotations; at most maxAttachedStamps of them. Throws PdfStampFailure
// (Damaged) as attachedStamps does.
std::vector<NumberedStamp> keptStamps(QPDF& document);

// The stream's decoded bytes; PdfStampFailure (Damaged) once they grow past a
// stamp object's limit or cannot be decoded.
std::string stampObjectBytes(QPDFObjectHandle stream);

} // namespace vermil::pdf
