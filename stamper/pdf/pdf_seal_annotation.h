#pragma once

#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace vermil::pdf {

// Annotation flags of the seal: printed, read-only, locked against moving,
// resizing and deletion.
inline constexpr int sealAnnotationFlags = 4 | 64 | 128;

// Puts the seal on `page` as a stamp annotation: its normal appearance draws
// `sealForm` (the seal's picture as a form XObject) through `placement`, the
// matrix that draws it at its place in the page's user space, so that it lands
// where the page-content drawing would; /Rect is the box it covers there. The
// approver's name, the stamping time and an alternate text come from `seal`.
// Returns the annotation.
QPDFObjectHandle addSealAnnotation(QPDF& document, QPDFPageObjectHelper& page,
                                   QPDFObjectHandle sealForm,
                                   const QPDFObjectHandle::Matrix& placement, const PdfSeal& seal);

// The time as a PDF date in local time, "D:20261210142000+09'00'".
std::string pdfDate(std::chrono::system_clock::time_point at);

} // namespace vermil::pdf
