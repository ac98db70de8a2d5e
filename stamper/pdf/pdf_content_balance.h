#pragma once

#include <qpdf/QPDFPageObjectHelper.hh>

namespace vermil::pdf {

// More unclosed saves than this are not closed: readers stop nesting long before.
inline constexpr int maxClosedSaves = 10'000;

// How many `q` the page's content leaves without their `Q` (all its content
// streams read as one, counted with qpdf's tokenizer, so that a `q` in a string
// or an inline image is none), at most maxClosedSaves. A drawing added after the
// content closes these first, or it inherits the content's transformation and clip.
int unclosedSaves(QPDFPageObjectHelper& page);

} // namespace vermil::pdf
