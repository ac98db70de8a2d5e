#pragma once

#include "stamper/pdf/pdf_archive_conformance.h"
#include "stamper/pdf/pdf_problem.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>

namespace vermil::pdf {

// Why the seal's picture cannot go into a document that claims `claim`
// unchanged: transparency, a font not embedded, or device colours its output
// intent (with `intentComponents` colour components; 0 for none) does not
// allow. nullopt when it can. A transparency group the form carries is dropped
// for PDF/A-1, which forbids the key, when nothing in it is transparent.
std::optional<PdfRefusal> archiveAppearanceProblem(QPDFObjectHandle sealForm,
                                                   const PdfAClaim& claim, int intentComponents);

} // namespace vermil::pdf
