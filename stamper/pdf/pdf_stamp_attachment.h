#pragma once

#include "stamper/pdf/pdf_stamp_reading.h"
#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/QPDF.hh>

#include <vector>

namespace vermil::pdf {

// The MIME type of an attached stamp object.
inline constexpr const char* stampObjectMimeType = "application/x-vermil-stamp";

// A PDF carrying more stamps than this is not read for its stamps.
inline constexpr std::size_t maxAttachedStamps = 10'000;

// Attaches the seal's stamp object to the document as an embedded file that also
// records where the seal went; numbered after the stamps already there. It is
// also one of the document's associated files (/AF), as PDF/A-3 wants every
// embedded file to be.
void attachStamp(QPDF& document, const PdfSeal& seal, const PdfPlacement& at);

// The number after the highest of the document's stamps, attached or kept.
long long nextStampNumber(QPDF& document);

// The indirect nodes of the document's name tree of attachments, root first;
// at most maxAttachedStamps of them, each once.
std::vector<QPDFObjectHandle> attachmentTreeNodes(QPDF& document);

// The stamps attached with attachStamp or kept with keepStampIn, in the order
// they were made; other attachments are passed over. Throws PdfStampFailure (Damaged) for an
// attached stamp that is larger than a stamp object can be, or for too many stamps.
std::vector<PdfStampFound> attachedStamps(QPDF& document);

} // namespace vermil::pdf
