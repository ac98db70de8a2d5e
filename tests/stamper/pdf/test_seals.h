#pragma once

// Seals for the PDF stamping tests: a seal picture filled red to its edges, so
// that where the seal lands can be measured on a rendered page, and the check
// that it landed where it was asked to.
#include "pdf_tool_views.h"
#include "tiny_pdf.h"

#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace vermil::test {

// Where the ink may lie off the asked place: a pixel at the test resolution and
// the anti-aliased edge.
inline constexpr double toleranceMm = 0.3;

// A seal picture as the stamping program makes one: a page exactly the seal size,
// here filled red to the edges.
inline std::string redSealPdf(double widthMm, double heightMm) {
    QPDF pdf;
    pdf.emptyPDF();
    const std::string w = std::to_string(widthMm * pointsPerMm);
    const std::string h = std::to_string(heightMm * pointsPerMm);
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + w + " " + h +
                                                    "] /Resources << >> >>");
    page.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(&pdf, "1 0 0 rg 0 0 " + w + " " + h + " re f\n"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

inline PdfSeal testSeal(double widthMm, double heightMm, std::string nativeData = "stamp object") {
    PdfSeal seal;
    seal.picturePdf = redSealPdf(widthMm, heightMm);
    seal.widthMm = widthMm;
    seal.heightMm = heightMm;
    seal.nativeData = std::move(nativeData);
    seal.attachmentName = "経理部長-20261210-142000.vrs";
    return seal;
}

inline PdfToStamp opened(std::string bytes) {
    auto result = PdfToStamp::fromBytes(std::move(bytes));
    if (auto* problem = std::get_if<PdfProblem>(&result))
        ADD_FAILURE() << pdfProblemMessage(*problem, "test.pdf", Language::English);
    return std::move(std::get<PdfToStamp>(result));
}

inline void expectInkAt(const std::filesystem::path& pdf, int page, const QRectF& expected) {
    const std::optional<QRectF> ink = redInkMm(renderedPage(pdf, page));
    ASSERT_TRUE(ink) << "no red ink on page " << page;
    EXPECT_NEAR(ink->left(), expected.left(), toleranceMm) << "page " << page;
    EXPECT_NEAR(ink->top(), expected.top(), toleranceMm) << "page " << page;
    EXPECT_NEAR(ink->right(), expected.right(), toleranceMm) << "page " << page;
    EXPECT_NEAR(ink->bottom(), expected.bottom(), toleranceMm) << "page " << page;
}

} // namespace vermil::test
