#pragma once

#include <qpdf/QPDF.hh>

#include <optional>

namespace vermil::pdf {

// The digital signatures a document carries. A signature covers the bytes of
// the revision it signs: a revision appended after it leaves it valid, a
// rewrite breaks it. A certifying signature (/Perms /DocMDP) also says what
// later revisions may change: 1 nothing, 2 form filling and signing, 3 those and
// annotations.
inline constexpr int docMdpAllowsAnnotations = 3;

struct Signatures {
    bool any = false;                  // a signature field with a value, or a certifying signature
    std::optional<int> certifiedAllow; // the certifying signature's /P (2 when it names none)
};

// A signature field without a value (/V) is a place for a signature, not one;
// the form's /SigFlags says only that such a field exists.
Signatures signaturesOf(QPDF& document);

} // namespace vermil::pdf
