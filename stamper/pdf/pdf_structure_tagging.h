#pragma once

#include "stamper/pdf/pdf_incremental_update.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <string>

namespace vermil::pdf {

// True when the document is tagged: /MarkInfo /Marked true and a structure tree.
bool isTagged(QPDF& document);

// Puts `annotation` on `page` into the document's structure tree, as tagged
// PDF wants every annotation to be: an /Annot structure element with
// `alternateText` as its /Alt, holding an object reference to the annotation,
// under the tree's document element; the annotation's /StructParent found in the
// parent tree. Each existing object it changes is watched by `update` first.
void tagAnnotation(QPDF& document, QPDFPageObjectHelper& page, QPDFObjectHandle annotation,
                   const std::string& alternateText, PdfIncrementalUpdate* update);

} // namespace vermil::pdf
