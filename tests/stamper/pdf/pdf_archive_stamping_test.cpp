// PDF/A files made by Ghostscript with an sRGB output intent, stamped in both
// forms and opened again with qpdf: the part and level they claim still hold
// structurally (veraPDF is not in the distribution to judge them), the stamp
// reads back, and a seal that would break the claim is refused. Tagged PDFs
// keep a structure tree that includes the seal.
#include "archive_pdfs.h"
#include "pdf_tool_views.h"
#include "test_seals.h"
#include "tiny_pdf.h"

#include "stamper/pdf/pdf_archive_conformance.h"
#include "stamper/pdf/pdf_stamp_reading.h"
#include "stamper/pdf/pdf_stamping.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace vermil {
namespace {

using test::testSeal;

const PdfPlacement at{1, 30, 40};

QPDFObjectHandle firstPage(QPDF& pdf) {
    return QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle();
}

std::string streamText(QPDFObjectHandle stream) {
    auto data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

PdfSeal archiveSeal() {
    PdfSeal seal = testSeal(21, 15, "stamp object");
    seal.approverName = "山田";
    seal.alternateText = "印影 経理部 山田 2026.12.11";
    return seal;
}

struct ArchiveCase {
    const char* name;
    int part;
    PdfSealForm form;
};

class ArchiveStamping : public testing::TestWithParam<ArchiveCase> {};

TEST_P(ArchiveStamping, KeepsTheClaimedConformance) {
    const ArchiveCase& c = GetParam();
    const std::string& input = test::archivePdf(c.part);
    PdfToStamp pdf = test::opened(input);
    const PdfSeal seal = archiveSeal();
    const std::string stamped = pdf.stamp(seal, at, c.form);
    EXPECT_EQ(stamped.compare(0, input.size(), input), 0) << "not an appended revision";

    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    QPDFObjectHandle root = written.getRoot();
    const auto claim = pdf::pdfAClaimOf(written);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->part, c.part);
    EXPECT_EQ(claim->level, "B");
    EXPECT_EQ(pdf::outputIntentComponents(written), 3);

    auto read = readPdfStampsFromBytes(stamped);
    ASSERT_TRUE(std::holds_alternative<std::vector<PdfStampFound>>(read));
    const auto& stamps = std::get<std::vector<PdfStampFound>>(read);
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].nativeData, seal.nativeData);
    EXPECT_EQ(stamps[0].attachmentName, seal.attachmentName);
    EXPECT_EQ(stamps[0].page, 1);

    QPDFObjectHandle page = firstPage(written);
    QPDFObjectHandle annotations = page.getKey("/Annots");
    QPDFObjectHandle carrier = page;
    if (c.form == PdfSealForm::Annotation) {
        ASSERT_TRUE(annotations.isArray());
        QPDFObjectHandle annotation = annotations.getArrayItem(annotations.getArrayNItems() - 1);
        const int flags = static_cast<int>(annotation.getKey("/F").getIntValue());
        EXPECT_EQ(flags & 4, 4) << "print";
        EXPECT_EQ(flags & (1 | 2 | 32), 0) << "invisible, hidden or no view";
        EXPECT_FALSE(annotation.hasKey("/CA"));
        QPDFObjectHandle appearance = annotation.getKey("/AP").getKey("/N");
        ASSERT_TRUE(appearance.isStream());
        EXPECT_EQ(annotation.getKey("/AP").getKeys().size(), 1u) << "only a normal appearance";
        QPDFObjectHandle sealForm =
            appearance.getDict().getKey("/Resources").getKey("/XObject").getKey("/Seal");
        EXPECT_FALSE(c.part == 1 && sealForm.getDict().hasKey("/Group"));
        carrier = annotation;
    }

    if (c.part == 3) {
        QPDFObjectHandle associated = root.getKey("/AF");
        ASSERT_TRUE(associated.isArray());
        ASSERT_EQ(associated.getArrayNItems(), 1);
        QPDFObjectHandle file = associated.getArrayItem(0);
        EXPECT_TRUE(file.getKey("/AFRelationship").isNameAndEquals("/Supplement"));
        EXPECT_TRUE(file.getKey("/UF").isString());
        QPDFObjectHandle embedded = file.getKey("/EF").getKey("/F");
        ASSERT_TRUE(embedded.isStream());
        EXPECT_TRUE(
            embedded.getDict().getKey("/Subtype").isNameAndEquals("/application/x-vermil-stamp"));
        QPDFObjectHandle params = embedded.getDict().getKey("/Params");
        EXPECT_TRUE(params.getKey("/ModDate").isString());
        EXPECT_EQ(params.getKey("/Size").getIntValue(),
                  static_cast<long long>(seal.nativeData.size()));
        EXPECT_FALSE(carrier.hasKey("/VRML_StampData"));
    } else {
        EXPECT_FALSE(root.getKey("/Names").getKey("/EmbeddedFiles").isDictionary())
            << "PDF/A-" << c.part << " embeds no stamp object";
        EXPECT_FALSE(root.hasKey("/AF"));
        EXPECT_TRUE(carrier.getKey("/VRML_StampData").isArray());
    }

    test::TempDir folder;
    test::writeFile(folder / "stamped.pdf", stamped);
    EXPECT_EQ(test::readerComplaints(folder / "stamped.pdf"), "");
}

// A second stamp keeps counting with the first, whichever way it was kept.
TEST_P(ArchiveStamping, ASecondStampReadsBackAfterTheFirst) {
    const ArchiveCase& c = GetParam();
    PdfToStamp pdf = test::opened(test::archivePdf(c.part));
    pdf.stamp(testSeal(21, 15, "first"), at, c.form);
    const std::string twice = pdf.stamp(testSeal(21, 15, "second"), {1, 80, 40}, c.form);
    auto read = readPdfStampsFromBytes(twice);
    ASSERT_TRUE(std::holds_alternative<std::vector<PdfStampFound>>(read));
    const auto& stamps = std::get<std::vector<PdfStampFound>>(read);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps[0].nativeData, "first");
    EXPECT_EQ(stamps[1].nativeData, "second");
    EXPECT_NEAR(stamps[1].xMm, 80, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Parts, ArchiveStamping,
                         testing::Values(ArchiveCase{"A1bAnnotation", 1, PdfSealForm::Annotation},
                                         ArchiveCase{"A1bPageContent", 1, PdfSealForm::PageContent},
                                         ArchiveCase{"A2bAnnotation", 2, PdfSealForm::Annotation},
                                         ArchiveCase{"A2bPageContent", 2, PdfSealForm::PageContent},
                                         ArchiveCase{"A3bAnnotation", 3, PdfSealForm::Annotation},
                                         ArchiveCase{"A3bPageContent", 3,
                                                     PdfSealForm::PageContent}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// `pdf` claiming a PDF/A part and level in its catalog's XMP (written as an
// attribute or as an element), with an sRGB output intent.
std::string claiming(const std::string& pdf, const std::string& xmpDescription) {
    QPDF document;
    document.processMemoryFile("claimed", pdf.data(), pdf.size());
    QPDFObjectHandle metadata = QPDFObjectHandle::newStream(
        &document, "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                   "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>" +
                       xmpDescription + "</rdf:RDF></x:xmpmeta>");
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    document.getRoot().replaceKey("/Metadata", metadata);
    QPDFObjectHandle profile =
        QPDFObjectHandle::newStream(&document, test::readFile(test::rgbProfile()));
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::parse(
        "<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB) >>");
    intent.replaceKey("/DestOutputProfile", profile);
    document.getRoot().replaceKey(
        "/OutputIntents", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{intent}));
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

struct ClaimCase {
    const char* name;
    std::string description;
    bool embedsTheStamp;
};

class ClaimedPart : public testing::TestWithParam<ClaimCase> {};

// Where the claim decides the stamp object's place: embedded where the part
// and level allow files, in the annotation elsewhere.
TEST_P(ClaimedPart, DecidesWhereTheStampObjectIsKept) {
    const std::string input = claiming(test::tinyPdf({test::TinyPage{}}), GetParam().description);
    PdfToStamp pdf = test::opened(input);
    const std::string stamped = pdf.stamp(archiveSeal(), at);
    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    QPDFObjectHandle annotation = firstPage(written).getKey("/Annots").getArrayItem(0);
    EXPECT_EQ(written.getRoot().getKey("/Names").getKey("/EmbeddedFiles").isDictionary(),
              GetParam().embedsTheStamp);
    EXPECT_EQ(annotation.hasKey("/VRML_StampData"), !GetParam().embedsTheStamp);
    auto read = readPdfStampsFromBytes(stamped);
    ASSERT_TRUE(std::holds_alternative<std::vector<PdfStampFound>>(read));
    EXPECT_EQ(std::get<std::vector<PdfStampFound>>(read).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimedPart,
    testing::Values(
        ClaimCase{"NoClaim", "<rdf:Description rdf:about=''/>", true},
        ClaimCase{"A1bAsElements",
                  "<rdf:Description xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>"
                  "<pdfaid:part>1</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>"
                  "</rdf:Description>",
                  false},
        ClaimCase{"A2u", "<rdf:Description pdfaid:part=\"2\" pdfaid:conformance=\"U\"/>", false},
        ClaimCase{"A3a", "<rdf:Description pdfaid:part='3' pdfaid:conformance='A'/>", true},
        ClaimCase{"A4", "<rdf:Description pdfaid:part='4'/>", false},
        ClaimCase{"A4f", "<rdf:Description pdfaid:part='4' pdfaid:conformance='F'/>", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A part that does not exist is not claimed after a stamp.
TEST(ClaimedPart, AnUnknownPartIsRefused) {
    auto opened = PdfToStamp::fromBytes(
        claiming(test::tinyPdf({test::TinyPage{}}), "<rdf:Description pdfaid:part='7'/>"));
    ASSERT_TRUE(std::holds_alternative<PdfProblem>(opened));
    const PdfProblem& problem = std::get<PdfProblem>(opened);
    EXPECT_EQ(problem.refusal, PdfRefusal::ArchivePart);
    EXPECT_EQ(pdfProblemMessage(problem, "a.pdf", Language::English),
              "a.pdf conforms to PDF/A-7, which a stamp cannot keep; it is not stamped");
}

// A seal picture of the seal's size drawing `content` with `resources`.
std::string sealPicture(const std::string& content, const std::string& resources) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle page = QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 59.528 42.520] /Resources " + resources + " >>");
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

struct UnfitSealCase {
    const char* name;
    std::string picture;
    PdfRefusal refusal;
    const char* english;
};

class UnfitSeal : public testing::TestWithParam<UnfitSealCase> {};

// Refused on a PDF/A file, named in both languages, the file left unstamped;
// the same seal goes on a file that claims nothing.
TEST_P(UnfitSeal, IsRefusedOnlyWhereItWouldBreakTheClaim) {
    const UnfitSealCase& c = GetParam();
    PdfSeal seal = archiveSeal();
    seal.picturePdf = c.picture;
    PdfToStamp archive = test::opened(test::archivePdf(2));
    try {
        archive.stamp(seal, at);
        ADD_FAILURE() << "stamped";
    } catch (const PdfStampFailure& failure) {
        EXPECT_EQ(failure.problem.refusal, c.refusal);
        const std::string english = pdfProblemMessage(failure.problem, "a.pdf", Language::English);
        EXPECT_NE(english.find("conforms to PDF/A-2B"), std::string::npos) << english;
        EXPECT_NE(english.find(c.english), std::string::npos) << english;
        const std::string japanese =
            pdfProblemMessage(failure.problem, "a.pdf", Language::Japanese);
        EXPECT_NE(japanese.find("PDF/A-2B に準拠"), std::string::npos) << japanese;
    }
    // Refused before anything changed: a fitting seal still goes on.
    EXPECT_NO_THROW(archive.stamp(archiveSeal(), at));
    PdfToStamp plain = test::opened(test::tinyPdf({test::TinyPage{}}));
    EXPECT_NO_THROW(plain.stamp(seal, at));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitSeal,
    testing::Values(
        UnfitSealCase{"HalfTransparentFill",
                      sealPicture("/Half gs 1 0 0 rg 0 0 20 20 re f",
                                  "<< /ExtGState << /Half << /ca 0.5 >> >> >>"),
                      PdfRefusal::ArchiveTransparency, "transparent"},
        UnfitSealCase{"SoftMask",
                      sealPicture("/Masked gs 1 0 0 rg 0 0 20 20 re f",
                                  "<< /ExtGState << /Masked << /SMask << /S /Luminosity /G "
                                  "null >> >> >> >>"),
                      PdfRefusal::ArchiveTransparency, "transparent"},
        UnfitSealCase{"FontNotEmbedded",
                      sealPicture("BT /F1 12 Tf 2 2 Td (Yamada) Tj ET",
                                  "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont "
                                  "/Helvetica >> >> >>"),
                      PdfRefusal::ArchiveFontNotEmbedded, "not embedded"},
        UnfitSealCase{"CmykUnderAnRgbIntent", sealPicture("0 1 1 0 k 0 0 20 20 re f", "<< >>"),
                      PdfRefusal::ArchiveColour, "output intent"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A tagged one-page PDF: a document element holding one paragraph, its marked
// content found through the parent tree.
std::string taggedPdf() {
    const std::string content = "/P << /MCID 0 >> BDC 0 0 m 10 10 l S EMC\n";
    return test::pdfOfObjects(
        {"<< /Type /Catalog /Pages 2 0 R /MarkInfo << /Marked true >> /StructTreeRoot 5 0 R >>",
         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /StructParents 0 /Contents 4 0 R "
         ">>",
         "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
         "<< /Type /StructTreeRoot /K 6 0 R /ParentTree 7 0 R /ParentTreeNextKey 1 >>",
         "<< /Type /StructElem /S /Document /P 5 0 R /K 8 0 R >>", "<< /Nums [0 [8 0 R]] >>",
         "<< /Type /StructElem /S /P /P 6 0 R /Pg 3 0 R /K 0 >>"});
}

TEST(TaggedPdf, TheSealsAnnotationJoinsTheStructureTree) {
    PdfToStamp pdf = test::opened(taggedPdf());
    const PdfSeal seal = archiveSeal();
    const std::string stamped = pdf.stamp(seal, at);
    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    QPDFObjectHandle annotation = firstPage(written).getKey("/Annots").getArrayItem(0);
    ASSERT_TRUE(annotation.getKey("/StructParent").isInteger());
    const long long key = annotation.getKey("/StructParent").getIntValue();
    EXPECT_EQ(key, 1);

    QPDFObjectHandle treeRoot = written.getRoot().getKey("/StructTreeRoot");
    EXPECT_EQ(treeRoot.getKey("/ParentTreeNextKey").getIntValue(), 2);
    QPDFNumberTreeObjectHelper parents(treeRoot.getKey("/ParentTree"), written);
    QPDFObjectHandle element;
    ASSERT_TRUE(parents.findObject(key, element));
    EXPECT_TRUE(element.getKey("/S").isNameAndEquals("/Annot"));
    EXPECT_EQ(element.getKey("/Alt").getUTF8Value(), seal.alternateText);
    QPDFObjectHandle reference = element.getKey("/K");
    EXPECT_TRUE(reference.getKey("/Type").isNameAndEquals("/OBJR"));
    EXPECT_EQ(reference.getKey("/Obj").getObjGen(), annotation.getObjGen());

    QPDFObjectHandle document = treeRoot.getKey("/K");
    EXPECT_EQ(element.getKey("/P").getObjGen(), document.getObjGen());
    QPDFObjectHandle kids = document.getKey("/K");
    ASSERT_TRUE(kids.isArray());
    ASSERT_EQ(kids.getArrayNItems(), 2);
    EXPECT_TRUE(kids.getArrayItem(0).getKey("/S").isNameAndEquals("/P"));
    EXPECT_EQ(kids.getArrayItem(1).getObjGen(), element.getObjGen());
    // The paragraph's entry is as it was.
    QPDFObjectHandle paragraph;
    ASSERT_TRUE(parents.findObject(0, paragraph));
    EXPECT_TRUE(paragraph.isArray());

    test::TempDir folder;
    test::writeFile(folder / "stamped.pdf", stamped);
    EXPECT_EQ(test::readerComplaints(folder / "stamped.pdf"), "");
}

TEST(TaggedPdf, ASealDrawnIntoThePageIsAnArtifact) {
    PdfToStamp pdf = test::opened(taggedPdf());
    const std::string stamped = pdf.stamp(archiveSeal(), at, PdfSealForm::PageContent);
    QPDF written;
    written.processMemoryFile("stamped", stamped.data(), stamped.size());
    std::string content;
    for (QPDFObjectHandle stream : QPDFPageObjectHelper(firstPage(written)).getPageContents())
        content += streamText(stream);
    const std::size_t artifact = content.find("/Artifact BMC");
    ASSERT_NE(artifact, std::string::npos) << content;
    const std::size_t drawn = content.find(" Do", artifact);
    ASSERT_NE(drawn, std::string::npos);
    EXPECT_NE(content.find("EMC", drawn), std::string::npos);
    EXPECT_EQ(
        written.getRoot().getKey("/StructTreeRoot").getKey("/ParentTreeNextKey").getIntValue(), 1);
}

} // namespace
} // namespace vermil
