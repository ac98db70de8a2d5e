// A PDF signed by poppler's pdfsig with a certificate made in the test stays
// validly signed through two stamps: each is a revision after the signature, so
// the bytes it signs are untouched. pdfsig checks the signature itself; the
// certificate is self-signed, so whether it is trusted does not matter here.
#include "pdf_tool_views.h"
#include "test_pdfs.h"
#include "test_seals.h"

#include "stamper/pdf/pdf_stamp_reading.h"
#include "stamper/pdf/pdf_stamping.h"

#include <gtest/gtest.h>

namespace vermil {
namespace {

using test::TestPage;
using test::TestPdfKind;

// An NSS database in `folder` holding a self-signed signing certificate "signer".
QString signingDatabase(const std::filesystem::path& folder) {
    const QString database = "sql:" + test::pathText(folder);
    test::writeFile(folder / "noise", std::string(64, 'n') + "vermil signing noise");
    const test::ToolRun created =
        test::runTool("certutil", "libnss3-tools", {"-N", "-d", database, "--empty-password"});
    EXPECT_EQ(created.exitCode, 0) << created.out << created.err;
    const test::ToolRun certificate = test::runTool(
        "certutil", "libnss3-tools",
        {"-S", "-s", "CN=Vermil Test Signer", "-n", "signer", "-x", "-t", "CT,C,C", "-k", "rsa",
         "-g", "2048", "-v", "12", "-d", database, "-z", test::pathText(folder / "noise")});
    EXPECT_EQ(certificate.exitCode, 0) << certificate.out << certificate.err;
    return database;
}

std::string signedCopy(const std::string& input, const QString& database,
                       const std::filesystem::path& folder) {
    test::writeFile(folder / "unsigned.pdf", input);
    const test::ToolRun signing = test::runTool(
        "pdfsig", "poppler-utils",
        {"-nssdir", database, "-add-signature", "-nick", "signer", "-reason", "approved",
         test::pathText(folder / "unsigned.pdf"), test::pathText(folder / "signed.pdf")});
    EXPECT_EQ(signing.exitCode, 0) << signing.out << signing.err;
    return std::filesystem::exists(folder / "signed.pdf") ? test::readFile(folder / "signed.pdf")
                                                          : std::string();
}

std::string signatureReport(const std::filesystem::path& pdf, const QString& database) {
    const test::ToolRun report =
        test::runTool("pdfsig", "poppler-utils", {"-nssdir", database, test::pathText(pdf)});
    EXPECT_EQ(report.exitCode, 0) << report.out << report.err;
    return report.out;
}

class SignedPdfStamping : public ::testing::TestWithParam<TestPdfKind> {};

TEST_P(SignedPdfStamping, TheSignatureStaysValidThroughTwoStamps) {
    test::TempDir folder;
    std::filesystem::create_directories(folder / "nss");
    const QString database = signingDatabase(folder / "nss");
    const std::string input =
        signedCopy(test::makeTestPdf({TestPage{}}, GetParam()), database, folder.path());
    ASSERT_FALSE(input.empty());
    ASSERT_NE(signatureReport(folder / "signed.pdf", database).find("Signature is Valid."),
              std::string::npos);

    const std::string once =
        test::opened(input).stamp(test::testSeal(21, 15, "first"), {1, 150, 20});
    ASSERT_TRUE(once.starts_with(input));
    test::writeFile(folder / "once.pdf", once);
    const std::string twice = test::opened(once).stamp(test::testSeal(16, 16, "second"),
                                                       {1, 20, 250}, PdfSealForm::PageContent);
    ASSERT_TRUE(twice.starts_with(once));
    test::writeFile(folder / "twice.pdf", twice);

    for (const char* stamped : {"once.pdf", "twice.pdf"}) {
        const std::string report = signatureReport(folder / stamped, database);
        EXPECT_NE(report.find("Signature #1:"), std::string::npos) << stamped << "\n" << report;
        EXPECT_NE(report.find("Signature Validation: Signature is Valid."), std::string::npos)
            << stamped << "\n"
            << report;
        EXPECT_EQ(report.find("Signature #2:"), std::string::npos) << stamped << "\n" << report;
        EXPECT_EQ(test::readerComplaints(folder / stamped), "") << stamped;
    }
    test::expectInkAt(folder / "twice.pdf", 1, QRectF(QPointF(20, 20), QPointF(171, 266)));
    auto read = readPdfStampsFromBytes(twice);
    ASSERT_TRUE(std::holds_alternative<std::vector<PdfStampFound>>(read));
    EXPECT_EQ(std::get<std::vector<PdfStampFound>>(read).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SignedPdfStamping,
                         ::testing::Values(TestPdfKind::Plain, TestPdfKind::XrefStream),
                         [](const auto& testCase) {
                             return testCase.param == TestPdfKind::Plain ? "XrefTable"
                                                                         : "XrefStream";
                         });

} // namespace
} // namespace vermil
