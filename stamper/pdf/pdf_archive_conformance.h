#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <optional>
#include <string>

namespace vermil::pdf {

// Catalog metadata larger than this is not searched for a PDF/A claim.
inline constexpr std::size_t maxXmpBytes = std::size_t{4} << 20;

// The PDF/A part and conformance level a document claims in its catalog's XMP
// metadata (pdfaid:part, pdfaid:conformance): part 1 to 4, level "A", "B", "U"
// or empty.
struct PdfAClaim {
    int part = 0;
    std::string level;
};

std::optional<PdfAClaim> pdfAClaimOf(QPDF& document);

// The number of colour components of the document's first output intent's
// profile (1 grey, 3 RGB, 4 CMYK); 0 when it has none.
int outputIntentComponents(QPDF& document);

} // namespace vermil::pdf
