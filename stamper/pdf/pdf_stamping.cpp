#include "stamper/pdf/pdf_stamping.h"

#include "stamper/document/native_data_archive.h"
#include "stamper/pdf/pdf_archive_appearance.h"
#include "stamper/pdf/pdf_archive_conformance.h"
#include "stamper/pdf/pdf_incremental_update.h"
#include "stamper/pdf/pdf_open.h"
#include "stamper/pdf/pdf_page_geometry.h"
#include "stamper/pdf/pdf_page_tree_repair.h"
#include "stamper/pdf/pdf_problem_texts.h"
#include "stamper/pdf/pdf_seal_annotation.h"
#include "stamper/pdf/pdf_seal_in_page_content.h"
#include "stamper/pdf/pdf_signature.h"
#include "stamper/pdf/pdf_stamp_attachment.h"
#include "stamper/pdf/pdf_stamp_record.h"
#include "stamper/pdf/pdf_structure_tagging.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>

namespace vermil {

using pdf::OpenedPdf;

struct PdfToStamp::Document {
    OpenedPdf input;
    std::vector<QPDFPageObjectHelper> pages;
    // The seals' own documents: qpdf copies their streams from them when it writes.
    std::vector<OpenedPdf> seals;
    // The revision a stamp appends; none for a file qpdf had to repair, which is
    // written whole.
    std::optional<pdf::PdfIncrementalUpdate> update;
    bool repaired = false;
    pdf::Signatures signatures;
    // A stamp that failed half-way left the document changed: no second try on it.
    bool spoilt = false;
    bool wroteWhole = false;
    // The PDF/A conformance the document claims, kept by every stamp; the
    // colour components of its output intent; whether it is tagged.
    std::optional<pdf::PdfAClaim> archive;
    int intentComponents = 0;
    bool tagged = false;
};

namespace {

PdfProblem pageOutOfRange(int page, int pageCount) {
    PdfProblem problem = pdfProblem(PdfRefusal::PageOutOfRange);
    problem.page = page;
    problem.pageCount = pageCount;
    return problem;
}

// The seal's one page as a form XObject of the seal's own document.
QPDFObjectHandle sealForm(OpenedPdf& seal) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*seal.document).getAllPages();
    if (pages.size() != 1)
        throw PdfStampFailure{pdfProblem(
            PdfRefusal::Damaged, std::string(PdfDamageCaptions::sealPictureNotOnePage.english))};
    return pages.front().getFormXObjectForPage(false);
}

// "PDF/A-2B"
std::string claimLabel(const pdf::PdfAClaim& claim) {
    return "PDF/A-" + std::to_string(claim.part) + claim.level;
}

// Parts 1 and 2, and 4 but for its level F, allow no embedded stamp object: it
// is kept in the seal's annotation, or its page, instead.
bool embedsNoFiles(const std::optional<pdf::PdfAClaim>& archive) {
    return archive && (archive->part <= 2 || (archive->part == 4 && archive->level != "F"));
}

// PDF/A-1 to -4 are kept; a part not known is not claimed after a stamp.
constexpr int highestArchivePart = 4;

// The seal's form, checked before the document changes: a refused seal leaves it
// as it was.
QPDFObjectHandle archivableSealForm(OpenedPdf& sealPdf,
                                    const std::optional<pdf::PdfAClaim>& archive,
                                    int intentComponents) {
    QPDFObjectHandle form;
    std::optional<PdfRefusal> refusal;
    try {
        form = sealForm(sealPdf);
        if (archive)
            refusal = pdf::archiveAppearanceProblem(form, *archive, intentComponents);
    } catch (const PdfStampFailure&) {
        throw;
    } catch (const std::exception& e) {
        throw PdfStampFailure{pdfProblem(PdfRefusal::Damaged, e.what())};
    }
    if (refusal)
        throw PdfStampFailure{pdfProblem(*refusal, claimLabel(*archive))};
    return form;
}

std::string written(QPDF& document) {
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
}

// A signed document takes a stamp only as a revision appended after its
// signatures, and a certified one only where its signature allows annotations.
std::optional<PdfProblem> signatureProblem(const pdf::Signatures& signatures, bool appendable) {
    if (signatures.certifiedAllow && *signatures.certifiedAllow < pdf::docMdpAllowsAnnotations) {
        PdfProblem problem = pdfProblem(PdfRefusal::CertifiedNoAnnotations);
        problem.permission = *signatures.certifiedAllow;
        return problem;
    }
    if (signatures.any && !appendable)
        return pdfProblem(PdfRefusal::SignedNeedsRepair);
    return std::nullopt;
}

// Everything a stamp may change in the file's own objects: the catalog and its
// name tree of attachments, the page, its annotations, contents and resources.
void watchStampTargets(pdf::PdfIncrementalUpdate& update, QPDF& document,
                       QPDFPageObjectHelper& page) {
    QPDFObjectHandle root = document.getRoot();
    update.watch(root);
    update.watch(root.getKey("/AF"));
    if (QPDFObjectHandle names = root.getKey("/Names"); names.isDictionary())
        update.watch(names);
    for (QPDFObjectHandle node : pdf::attachmentTreeNodes(document))
        update.watch(node);
    QPDFObjectHandle dictionary = page.getObjectHandle();
    update.watch(dictionary);
    for (const char* key : {"/Annots", "/Contents"})
        update.watch(dictionary.getKey(key));
    QPDFObjectHandle resources = page.getAttribute("/Resources", false);
    update.watch(resources);
    if (resources.isDictionary())
        update.watch(resources.getKey("/XObject"));
}

// The stamped copy opens with all its pages and lists its stamps, the new one
// among them; else it is refused as damaged.
void requireReadable(const std::string& stamped, const PdfSeal& seal, int pageCount) {
    std::variant<OpenedPdf, PdfProblem> reopened = pdf::openPdf(stamped);
    bool whole = false;
    if (auto* copy = std::get_if<OpenedPdf>(&reopened)) {
        whole = static_cast<int>(QPDFPageDocumentHelper(*copy->document).getAllPages().size()) ==
                pageCount;
        try {
            const std::vector<PdfStampFound> stamps = pdf::attachedStamps(*copy->document);
            whole = whole && std::any_of(stamps.begin(), stamps.end(), [&](const auto& found) {
                        return found.nativeData == seal.nativeData;
                    });
        } catch (const PdfStampFailure&) {
            whole = false;
        }
    }
    if (!whole)
        throw PdfStampFailure{pdfProblem(PdfRefusal::Damaged,
                                         std::string(PdfDamageCaptions::copyNotReadBack.english))};
}

} // namespace

PdfToStamp::PdfToStamp(std::unique_ptr<Document> document) : document_(std::move(document)) {}
PdfToStamp::PdfToStamp(PdfToStamp&&) noexcept = default;
PdfToStamp& PdfToStamp::operator=(PdfToStamp&&) noexcept = default;
PdfToStamp::~PdfToStamp() = default;

std::variant<PdfToStamp, PdfProblem> PdfToStamp::open(const std::filesystem::path& file) {
    std::variant<std::string, PdfProblem> bytes = pdf::readPdfFile(file);
    if (auto* problem = std::get_if<PdfProblem>(&bytes))
        return std::move(*problem);
    return fromBytes(std::move(std::get<std::string>(bytes)));
}

std::variant<PdfToStamp, PdfProblem> PdfToStamp::fromBytes(std::string bytes) {
    std::variant<OpenedPdf, PdfProblem> opened = pdf::openPdf(std::move(bytes));
    if (auto* problem = std::get_if<PdfProblem>(&opened))
        return std::move(*problem);
    auto document = std::make_unique<Document>();
    document->input = std::move(std::get<OpenedPdf>(opened));
    try {
        QPDF& qpdf = *document->input.document;
        document->pages = QPDFPageDocumentHelper(qpdf).getAllPages();
        document->signatures = pdf::signaturesOf(qpdf);
        // qpdf found the file's objects only by repairing it: no revision can
        // chain back to cross-references that do not hold.
        document->repaired = pdf::repairedSince(qpdf);
        if (!document->repaired)
            document->update = pdf::PdfIncrementalUpdate::begin(qpdf, *document->input.bytes);
        // What readers would lose pages by goes into the stamp's revision set right.
        for (QPDFObjectHandle fixed : pdf::repairPageTree(qpdf))
            if (document->update)
                document->update->markChanged(fixed);
        document->archive = pdf::pdfAClaimOf(qpdf);
        document->intentComponents = pdf::outputIntentComponents(qpdf);
        document->tagged = pdf::isTagged(qpdf);
    } catch (const std::exception& e) {
        return pdfProblem(PdfRefusal::Damaged, e.what());
    }
    if (auto problem = signatureProblem(document->signatures,
                                        document->update.has_value() && !document->repaired))
        return std::move(*problem);
    if (document->archive && document->archive->part > highestArchivePart)
        return pdfProblem(PdfRefusal::ArchivePart, claimLabel(*document->archive));
    return PdfToStamp(std::move(document));
}

int PdfToStamp::pageCount() const {
    return static_cast<int>(document_->pages.size());
}

PdfPageSize PdfToStamp::pageSize(int page) const {
    if (page < 1 || page > pageCount())
        return {};
    return pdf::pageGeometry(document_->pages[static_cast<std::size_t>(page - 1)]).size();
}

std::optional<PdfProblem> PdfToStamp::placementProblem(const PdfPlacement& at, double sealWidthMm,
                                                       double sealHeightMm) const {
    if (at.page < 1 || at.page > pageCount())
        return pageOutOfRange(at.page, pageCount());
    const PdfPageSize size = pageSize(at.page);
    if (!(size.widthMm > 0 && size.heightMm > 0)) {
        PdfProblem problem = pdfProblem(PdfRefusal::NoPageSize);
        problem.page = at.page;
        problem.pageCount = pageCount();
        return problem;
    }
    if (pdf::sealFits(size, at.xMm, at.yMm, sealWidthMm, sealHeightMm))
        return std::nullopt;
    PdfProblem problem = pdfProblem(PdfRefusal::OutsidePage);
    problem.page = at.page;
    problem.pageCount = pageCount();
    problem.pageWidthMm = size.widthMm;
    problem.pageHeightMm = size.heightMm;
    problem.sealWidthMm = sealWidthMm;
    problem.sealHeightMm = sealHeightMm;
    return problem;
}

std::string PdfToStamp::stamp(const PdfSeal& seal, const PdfPlacement& at, PdfSealForm form) {
    if (auto problem = placementProblem(at, seal.widthMm, seal.heightMm))
        throw PdfStampFailure{std::move(*problem)};
    if (document_->spoilt)
        throw PdfStampFailure{pdfProblem(
            PdfRefusal::Damaged, std::string(PdfDamageCaptions::earlierStampFailed.english))};
    // What could not be read back is not written.
    if (seal.nativeData.size() > maxNativeDataBytes)
        throw PdfStampFailure{pdfProblem(
            PdfRefusal::Damaged, std::string(PdfDamageCaptions::stampObjectTooLarge.english))};
    if (auto problem = sealFormProblem(form))
        throw PdfStampFailure{std::move(*problem)};
    std::variant<OpenedPdf, PdfProblem> sealPdf = pdf::openPdf(seal.picturePdf);
    if (std::holds_alternative<PdfProblem>(sealPdf))
        throw PdfStampFailure{pdfProblem(
            PdfRefusal::Damaged, std::string(PdfDamageCaptions::sealPictureUnreadable.english))};
    QPDFObjectHandle sealPage = archivableSealForm(std::get<OpenedPdf>(sealPdf), document_->archive,
                                                   document_->intentComponents);
    try {
        QPDF& document = *document_->input.document;
        document_->seals.push_back(std::move(std::get<OpenedPdf>(sealPdf)));
        QPDFObjectHandle picture = document.copyForeignObject(sealPage);

        QPDFPageObjectHelper& page = document_->pages[static_cast<std::size_t>(at.page - 1)];
        if (document_->update)
            watchStampTargets(*document_->update, document, page);
        const QPDFObjectHandle::Matrix matrix = pdf::sealPlacementMatrix(
            pdf::pageGeometry(page), picture.getDict().getKey("/BBox").getArrayAsRectangle(),
            at.xMm, at.yMm, seal.widthMm, seal.heightMm);
        QPDFObjectHandle carrier = page.getObjectHandle();
        if (form == PdfSealForm::Annotation) {
            carrier = pdf::addSealAnnotation(document, page, picture, matrix, seal);
            if (document_->tagged)
                pdf::tagAnnotation(document, page, carrier, seal.alternateText,
                                   document_->update ? &*document_->update : nullptr);
        } else {
            pdf::drawSealIntoPage(document, page, picture, matrix, document_->tagged,
                                  document_->repaired);
        }
        if (embedsNoFiles(document_->archive))
            pdf::keepStampIn(document, carrier, seal, at, pdf::nextStampNumber(document));
        else
            pdf::attachStamp(document, seal, at);
        return stampedBytes(seal);
    } catch (const PdfStampFailure&) {
        document_->spoilt = true;
        throw;
    } catch (const std::exception& e) {
        document_->spoilt = true;
        throw PdfStampFailure{pdfProblem(PdfRefusal::Damaged, e.what())};
    }
}

// The input followed by the stamp's revision; the whole document rewritten when
// qpdf had to repair what it read, before or while stamping.
std::string PdfToStamp::stampedBytes(const PdfSeal& seal) {
    QPDF& document = *document_->input.document;
    document_->repaired = document_->repaired || pdf::repairedSince(document);
    if (document_->update && !document_->repaired) {
        std::string stamped = *document_->input.bytes + document_->update->appended();
        requireReadable(stamped, seal, pageCount());
        document_->wroteWhole = false;
        return stamped;
    }
    // What qpdf repaired while stamping: a rewrite would break the signatures.
    if (document_->signatures.any)
        throw PdfStampFailure{pdfProblem(PdfRefusal::SignedNeedsRepair)};
    std::string stamped = written(document);
    // qpdf writes a sound file from a sound one; from one it had to repair it
    // can write one that no reader takes. Such a copy is checked before anyone
    // relies on it.
    if (document_->repaired)
        requireReadable(stamped, seal, pageCount());
    document_->wroteWhole = true;
    return stamped;
}

std::optional<PdfProblem> PdfToStamp::sealFormProblem(PdfSealForm form) const {
    if (form == PdfSealForm::PageContent && document_->signatures.certifiedAllow)
        return pdfProblem(PdfRefusal::CertifiedNoContent);
    return std::nullopt;
}

bool PdfToStamp::wroteWhole() const {
    return document_->wroteWhole;
}

} // namespace vermil
