#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace vermil::pdf {

// Draws `sealForm` (the seal's picture as a form XObject) after the page's own
// content through `placement`, the matrix that puts it at its place in the
// page's user space: the content wrapped in q ... Q with the saves it leaves
// open closed first, so that no transformation or clip of the page reaches the
// seal. The form joins this page's resources only. `repaired` becomes true
// when qpdf had to repair the file before the content was read. In a tagged
// document (`artifact`) the seal is marked as an artifact, outside the
// document's logical structure.
void drawSealIntoPage(QPDF& document, QPDFPageObjectHelper& page, QPDFObjectHandle sealForm,
                      const QPDFObjectHandle::Matrix& placement, bool artifact, bool& repaired);

} // namespace vermil::pdf
