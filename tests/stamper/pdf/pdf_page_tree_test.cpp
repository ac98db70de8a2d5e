// Hand-made PDFs whose page tree or page box other writers got wrong: each is
// stamped with a revision that sets the tree right for every reader, or refused
// in the program's own words.
#include "pdf_tool_views.h"
#include "test_seals.h"
#include "tiny_pdf.h"

#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

#include <regex>

namespace vermil {
namespace {

using test::testSeal;

const std::string content = "<< /Length 8 >>\nstream\n0 0 m S\n\nendstream";

std::string onePage(const std::string& pages, const std::string& page) {
    return test::pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", pages, page, content});
}

const std::string pagesNode = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
const std::string a4Page =
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>";

// The page count Ghostscript finds, as it says while processing the file.
int ghostscriptPageCount(const std::filesystem::path& pdf) {
    const test::ToolRun run =
        test::runTool("gs", "ghostscript",
                      {"-dNODISPLAY", "-dNOPAUSE", "-dBATCH", "-dSAFER", test::pathText(pdf)});
    std::smatch match;
    static const std::regex processing("Processing pages 1 through ([0-9]+)");
    if (!std::regex_search(run.out, match, processing))
        return -1;
    return std::stoi(match[1]);
}

struct RepairedTreeCase {
    const char* name;
    std::string pdf;
};

class RepairedPageTree : public testing::TestWithParam<RepairedTreeCase> {};

// Stamped, and read back by every reader with its one page.
TEST_P(RepairedPageTree, EveryReaderFindsThePageAfterTheStamp) {
    PdfToStamp pdf = test::opened(GetParam().pdf);
    ASSERT_EQ(pdf.pageCount(), 1);
    const std::string stamped = pdf.stamp(testSeal(21, 15), {1, 30, 40});
    EXPECT_FALSE(pdf.wroteWhole());
    EXPECT_EQ(stamped.compare(0, GetParam().pdf.size(), GetParam().pdf), 0);
    test::TempDir folder;
    const std::filesystem::path out = folder / "stamped.pdf";
    test::writeFile(out, stamped);
    EXPECT_EQ(test::pdfPageCount(out), 1);
    EXPECT_EQ(ghostscriptPageCount(out), 1);
    EXPECT_EQ(test::readerComplaints(out), "");

    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    QPDFObjectHandle pages = written.getRoot().getKey("/Pages");
    EXPECT_EQ(pages.getKey("/Count").getIntValue(), 1);
    EXPECT_FALSE(pages.hasKey("/Parent"));
    EXPECT_EQ(pages.getKey("/Kids").getArrayItem(0).getKey("/Parent").getObjGen(),
              pages.getObjGen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepairedPageTree,
    testing::Values(
        RepairedTreeCase{"ParentIsTheCatalog",
                         onePage(pagesNode, "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 595 "
                                            "842] /Contents 4 0 R >>")},
        RepairedTreeCase{"NoParent",
                         onePage(pagesNode, "<< /Type /Page /MediaBox [0 0 595 842] /Contents 4 "
                                            "0 R >>")},
        RepairedTreeCase{"CountZero", onePage("<< /Type /Pages /Kids [3 0 R] /Count 0 >>", a4Page)},
        RepairedTreeCase{"CountTooHigh",
                         onePage("<< /Type /Pages /Kids [3 0 R] /Count 7 >>", a4Page)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct RefusedPageCase {
    const char* name;
    std::string pdf;
    PdfRefusal refusal;
    // Words of the program's own message, English and Japanese.
    const char* english;
    const char* japanese;
};

class RefusedPage : public testing::TestWithParam<RefusedPageCase> {};

// Refused in the program's words, qpdf's own reason at most on a detail line.
TEST_P(RefusedPage, IsRefusedInTheProgramsOwnWords) {
    const RefusedPageCase& c = GetParam();
    std::optional<PdfProblem> problem;
    auto opened = PdfToStamp::fromBytes(c.pdf);
    if (auto* refused = std::get_if<PdfProblem>(&opened))
        problem = *refused;
    else
        problem = std::get<PdfToStamp>(opened).placementProblem({1, 30, 40}, 21, 15);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->refusal, c.refusal);
    const std::string english = pdfProblemMessage(*problem, "in.pdf", Language::English);
    const std::string japanese = pdfProblemMessage(*problem, "in.pdf", Language::Japanese);
    EXPECT_NE(english.find(c.english), std::string::npos) << english;
    EXPECT_NE(japanese.find(c.japanese), std::string::npos) << japanese;
    EXPECT_EQ(english.rfind("in.pdf", 0) == 0 || english.rfind("the ", 0) == 0 ||
                  english.rfind("page ", 0) == 0,
              true)
        << english;
    EXPECT_EQ(english.find("does not fit"), std::string::npos) << english;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPage,
    testing::Values(
        RefusedPageCase{"PagesNodeIsItsOwnKid",
                        onePage("<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>", a4Page),
                        PdfRefusal::BrokenPageTree, "page tree is broken", "ページの構成"},
        RefusedPageCase{"EmptyMediaBox",
                        onePage(pagesNode, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 0 0] "
                                           "/Contents 4 0 R >>"),
                        PdfRefusal::NoPageSize, "page 1 of in.pdf has no valid size",
                        "有効な大きさ"},
        RefusedPageCase{"LineMediaBox",
                        onePage(pagesNode, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 0] "
                                           "/Contents 4 0 R >>"),
                        PdfRefusal::NoPageSize, "has no valid size", "有効な大きさ"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A page whose user-space unit is 2 points: the seal comes out its own size in
// real millimetres, and where it was asked, not twice as large and far.
TEST(UserUnit, ScalesTheSealAndItsPlace) {
    const std::string input =
        onePage(pagesNode, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 297.638 420.945] "
                           "/UserUnit 2 /Contents 4 0 R >>");
    PdfToStamp pdf = test::opened(input);
    EXPECT_NEAR(pdf.pageSize(1).widthMm, 210, 0.01);
    const std::string stamped = pdf.stamp(testSeal(21, 15), {1, 30, 40});
    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    QPDFObjectHandle annotation = QPDFPageDocumentHelper(written)
                                      .getAllPages()
                                      .front()
                                      .getObjectHandle()
                                      .getKey("/Annots")
                                      .getArrayItem(0);
    const QPDFObjectHandle::Rectangle rect = annotation.getKey("/Rect").getArrayAsRectangle();
    const double unitMm = 2 / test::pointsPerMm;
    EXPECT_NEAR((rect.urx - rect.llx) * unitMm, 21, 0.01);
    EXPECT_NEAR((rect.ury - rect.lly) * unitMm, 15, 0.01);
    EXPECT_NEAR(rect.llx * unitMm, 30, 0.01);
    EXPECT_NEAR(297 - rect.ury * unitMm, 40, 0.05);
}

} // namespace
} // namespace vermil
