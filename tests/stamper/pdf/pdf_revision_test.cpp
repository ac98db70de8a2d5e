// A stamp is a revision appended to the PDF: the input's bytes stay the prefix
// of the stamped copy, the new cross-references are of the input's kind, and
// every independent reader takes the copy. Inputs made in the test and by real
// writers (Ghostscript, MuPDF, qpdf's QDF form); a file qpdf has to repair is
// written whole instead, and says so.
#include "pdf_tool_views.h"
#include "test_pdfs.h"
#include "test_seals.h"

#include "stamper/pdf/pdf_stamp_reading.h"
#include "stamper/pdf/pdf_stamping.h"

#include <gtest/gtest.h>

#include <functional>

namespace vermil {
namespace {

using test::TestPage;
using test::TestPdfKind;

std::string toolOutput(const char* program, const char* package, const QStringList& arguments,
                       const std::filesystem::path& out) {
    const test::ToolRun run = test::runTool(program, package, arguments);
    EXPECT_EQ(run.exitCode, 0) << program << ": " << run.out << run.err;
    return std::filesystem::exists(out) ? test::readFile(out) : std::string();
}

std::string ghostscriptPdf(const std::filesystem::path& folder) {
    test::writeFile(folder / "source.pdf", test::makeTestPdf({TestPage{}, test::rotatedPage(90)}));
    return toolOutput("gs", "ghostscript",
                      {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                       "-sOutputFile=" + test::pathText(folder / "gs.pdf"),
                       test::pathText(folder / "source.pdf")},
                      folder / "gs.pdf");
}

std::string mutoolPdf(const std::filesystem::path& folder) {
    test::writeFile(folder / "page.txt", "%%MediaBox 0 0 595.276 841.89\n"
                                         "%%Font F1 Helvetica\n"
                                         "BT /F1 14 Tf 40 780 Td (Approval request) Tj ET\n");
    return toolOutput("mutool", "mupdf-tools",
                      {"create", "-o", test::pathText(folder / "mutool.pdf"),
                       test::pathText(folder / "page.txt")},
                      folder / "mutool.pdf");
}

std::string qdfPdf(const std::filesystem::path& folder) {
    test::writeFile(folder / "source.pdf", test::makeTestPdf({TestPage{}}));
    return toolOutput(
        "qpdf", "qpdf",
        {"--qdf", test::pathText(folder / "source.pdf"), test::pathText(folder / "qdf.pdf")},
        folder / "qdf.pdf");
}

std::string linearizedPdf(const std::filesystem::path& folder) {
    test::writeFile(folder / "source.pdf", test::makeTestPdf({TestPage{}, TestPage{}}));
    return toolOutput("qpdf", "qpdf",
                      {"--linearize", test::pathText(folder / "source.pdf"),
                       test::pathText(folder / "linearized.pdf")},
                      folder / "linearized.pdf");
}

struct SourceCase {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> make;
    bool xrefTable;
};

std::vector<SourceCase> sources() {
    return {
        {"QpdfTable",
         [](const auto&) {
             return test::makeTestPdf({TestPage{}, TestPage{}});
         },
         true},
        {"QpdfXrefStream",
         [](const auto&) { return test::makeTestPdf({TestPage{}}, TestPdfKind::XrefStream); },
         false},
        {"HandWritten",
         [](const auto&) {
             return test::tinyPdf({{}, {}});
         },
         true},
        {"InheritedResources",
         [](const auto&) {
             return test::makeTestPdf({TestPage{}, TestPage{}}, TestPdfKind::InheritedResources);
         },
         true},
        {"Ghostscript", ghostscriptPdf, true},
        {"MutoolCreate", mutoolPdf, true},
        {"QpdfQdf", qdfPdf, true},
        {"QpdfLinearized", linearizedPdf, true},
    };
}

class PdfRevisionTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(PdfRevisionTest, EachStampIsARevisionAfterTheBytesBefore) {
    test::TempDir folder;
    const std::string input = GetParam().make(folder.path());
    ASSERT_FALSE(input.empty());
    ASSERT_EQ(test::endsWithXrefTable(input), GetParam().xrefTable);

    PdfToStamp first = test::opened(input);
    const std::string once = first.stamp(test::testSeal(21, 15, "first"), {1, 169, 20});
    EXPECT_FALSE(first.wroteWhole());
    ASSERT_TRUE(once.starts_with(input));
    EXPECT_EQ(test::endsWithXrefTable(once), GetParam().xrefTable);
    test::writeFile(folder / "once.pdf", once);
    EXPECT_EQ(test::readerComplaints(folder / "once.pdf"), "");
    test::expectInkAt(folder / "once.pdf", 1, QRectF(169, 20, 21, 15));

    PdfToStamp second = test::opened(once);
    const std::string twice = second.stamp(test::testSeal(16, 16, "second"), {1, 20, 250});
    ASSERT_TRUE(twice.starts_with(once));
    EXPECT_EQ(test::endsWithXrefTable(twice), GetParam().xrefTable);
    test::writeFile(folder / "twice.pdf", twice);
    EXPECT_EQ(test::readerComplaints(folder / "twice.pdf"), "");
    test::expectInkAt(folder / "twice.pdf", 1, QRectF(QPointF(20, 20), QPointF(190, 266)));
    auto read = readPdfStampsFromBytes(twice);
    ASSERT_TRUE(std::holds_alternative<std::vector<PdfStampFound>>(read));
    const auto& stamps = std::get<std::vector<PdfStampFound>>(read);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0].nativeData, "first");
    EXPECT_EQ(stamps[1].nativeData, "second");
}

INSTANTIATE_TEST_SUITE_P(Writers, PdfRevisionTest, ::testing::ValuesIn(sources()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PdfRevision, AFileQpdfHadToRepairIsWrittenWholeAndSaysSo) {
    test::TempDir folder;
    const std::string input = test::withXrefOffsetsOff(test::tinyPdf({{}}));
    PdfToStamp pdf = test::opened(input);
    const std::string stamped = pdf.stamp(test::testSeal(21, 15), {1, 30, 40});
    EXPECT_TRUE(pdf.wroteWhole());
    EXPECT_FALSE(stamped.starts_with(input));
    test::writeFile(folder / "out.pdf", stamped);
    EXPECT_EQ(test::readerComplaints(folder / "out.pdf"), "");
    test::expectInkAt(folder / "out.pdf", 1, QRectF(30, 40, 21, 15));
    for (Language language : {Language::English, Language::Japanese})
        EXPECT_NE(pdfRewriteNotice("in.pdf", language).find("in.pdf"), std::string::npos);
}

} // namespace
} // namespace vermil
