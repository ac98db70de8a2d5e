#pragma once

#include "common/language.h"

#include <string>

namespace vermil {

// Why a PDF cannot be stamped, or why its stamps cannot be read.
enum class PdfRefusal {
    Unreadable,             // the file cannot be opened or read
    TooLarge,               // larger than maxStampPdfBytes
    NotPdf,                 // no PDF header
    Damaged,                // qpdf could not read or repair it
    Encrypted,              // rewriting it would drop or need its password
    CertifiedNoAnnotations, // its certifying signature allows no annotation (DocMDP 1 or 2)
    CertifiedNoContent,     // its certifying signature allows no change to a page's content
    SignedNeedsRepair,      // signed, and readable only by repairing: a rewrite would break it
    PageOutOfRange,         // the page number is not one of the document's
    OutsidePage,            // the seal would not lie wholly on the visible page
    NoStamps,               // reading stamps: the PDF carries none
    BrokenPageTree,         // its pages cannot all be found (a loop in the page tree)
    NoPageSize,             // the page's box is empty or degenerate
    ArchiveTransparency,    // PDF/A: the seal's picture is transparent
    ArchiveFontNotEmbedded, // PDF/A: the seal's picture uses a font not embedded
    ArchiveColour,          // PDF/A: the seal's colours are not the output intent's
    ArchivePart,            // PDF/A: a part this program cannot keep
};

// A refusal with its details: `detail` is qpdf's reason for Damaged and
// BrokenPageTree, the system's reason for Unreadable (UTF-8) and the claimed
// conformance ("PDF/A-2B") for the Archive refusals; `permission` the certifying signature's
// DocMDP permission (CertifiedNoAnnotations); `page` the page asked for, with the
// document's page count (PageOutOfRange), that page's visible size and the
// seal's (OutsidePage), or the page alone (NoPageSize).
struct PdfProblem {
    PdfRefusal refusal = PdfRefusal::Unreadable;
    std::string detail;
    int permission = 0;
    int page = 0;
    int pageCount = 0;
    double pageWidthMm = 0;
    double pageHeightMm = 0;
    double sealWidthMm = 0;
    double sealHeightMm = 0;
};

inline PdfProblem pdfProblem(PdfRefusal refusal, std::string detail = {}) {
    PdfProblem problem;
    problem.refusal = refusal;
    problem.detail = std::move(detail);
    return problem;
}

// The message for `problem` about `fileUtf8`, one or two sentences in the
// language, UTF-8.
std::string pdfProblemMessage(const PdfProblem& problem, const std::string& fileUtf8,
                              Language language);

// The notice that a stamped copy of `fileUtf8` was written whole (see
// PdfToStamp::wroteWhole), UTF-8.
std::string pdfRewriteNotice(const std::string& fileUtf8, Language language);

} // namespace vermil
