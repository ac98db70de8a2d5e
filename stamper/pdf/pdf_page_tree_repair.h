#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace vermil::pdf {

// Sets right what other readers trust in the page tree and qpdf does not: each
// node's /Count (the pages under it) and each kid's /Parent (the node that lists
// it). A reader that believes a /Count of 0, or climbs a /Parent to the catalog,
// loses pages. Returns the objects it changed, for the stamp's revision to
// carry them.
std::vector<QPDFObjectHandle> repairPageTree(QPDF& document);

} // namespace vermil::pdf
