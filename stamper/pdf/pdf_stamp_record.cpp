#include "stamper/pdf/pdf_stamp_record.h"

#include "stamper/document/native_data_archive.h"
#include "stamper/pdf/pdf_problem_texts.h"
#include "stamper/pdf/pdf_stamp_attachment.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <limits>
#include <set>

namespace vermil::pdf {
namespace {

constexpr const char* numberKey = "/VRML_StampNumber";
constexpr const char* pageKey = "/VRML_Page";
constexpr const char* positionKey = "/VRML_At";
constexpr const char* nameKey = "/VRML_FileName";
constexpr int positionDecimals = 3;

// Decoded stream data, refused once it grows past a stamp object's limit: a
// small compressed stream may unpack to gigabytes.
class BoundedSink : public Pipeline {
public:
    BoundedSink() : Pipeline("stamp object", nullptr) {}
    void write(unsigned char const* data, size_t length) override {
        if (length > maxNativeDataBytes - bytes_.size())
            throw PdfStampFailure{
                pdfProblem(PdfRefusal::Damaged,
                           std::string(PdfDamageCaptions::attachedStampTooLarge.english))};
        bytes_.append(reinterpret_cast<const char*>(data), length);
    }
    void finish() override {}
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

PdfStampFailure tooMany() {
    return PdfStampFailure{pdfProblem(
        PdfRefusal::Damaged, std::string(PdfDamageCaptions::tooManyAttachedStamps.english))};
}

std::optional<NumberedStamp> stampOf(QPDFObjectHandle stream) {
    if (!stream.isStream())
        return std::nullopt;
    QPDFObjectHandle dictionary = stream.getDict();
    QPDFObjectHandle number = dictionary.getKey(numberKey);
    QPDFObjectHandle page = dictionary.getKey(pageKey);
    QPDFObjectHandle at = dictionary.getKey(positionKey);
    if (!number.isInteger() || !page.isInteger() || page.getIntValue() < 1 ||
        page.getIntValue() > std::numeric_limits<int>::max() || !at.isArray() ||
        at.getArrayNItems() != 2 || !at.getArrayItem(0).isNumber() ||
        !at.getArrayItem(1).isNumber())
        return std::nullopt;
    NumberedStamp found{number.getIntValue(), {}};
    found.stamp.page = static_cast<int>(page.getIntValue());
    found.stamp.xMm = at.getArrayItem(0).getNumericValue();
    found.stamp.yMm = at.getArrayItem(1).getNumericValue();
    if (QPDFObjectHandle name = dictionary.getKey(nameKey); name.isString())
        found.stamp.attachmentName = name.getUTF8Value();
    found.stamp.nativeData = stampObjectBytes(stream);
    return found;
}

void collectFrom(QPDFObjectHandle carrier, std::set<QPDFObjGen>& seen,
                 std::vector<NumberedStamp>& stamps) {
    if (!carrier.isDictionary())
        return;
    QPDFObjectHandle kept = carrier.getKey(stampDataKey);
    if (!kept.isArray())
        return;
    for (QPDFObjectHandle stream : kept.aitems()) {
        if (!stream.isIndirect() || !seen.insert(stream.getObjGen()).second)
            continue;
        if (stamps.size() == maxAttachedStamps)
            throw tooMany();
        if (auto stamp = stampOf(stream))
            stamps.push_back(std::move(*stamp));
    }
}

} // namespace

std::string stampObjectBytes(QPDFObjectHandle stream) {
    BoundedSink sink;
    if (!stream.pipeStreamData(&sink, 0, qpdf_dl_all, true))
        throw PdfStampFailure{pdfProblem(
            PdfRefusal::Damaged, std::string(PdfDamageCaptions::attachedStampUndecodable.english))};
    return std::move(sink.bytes());
}

void keepStampIn(QPDF& document, QPDFObjectHandle carrier, const PdfSeal& seal,
                 const PdfPlacement& at, long long number) {
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&document, seal.nativeData);
    QPDFObjectHandle dictionary = stream.getDict();
    dictionary.replaceKey(numberKey, QPDFObjectHandle::newInteger(number));
    dictionary.replaceKey(pageKey, QPDFObjectHandle::newInteger(at.page));
    dictionary.replaceKey(positionKey, QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                           QPDFObjectHandle::newReal(at.xMm, positionDecimals),
                                           QPDFObjectHandle::newReal(at.yMm, positionDecimals)}));
    dictionary.replaceKey(nameKey, QPDFObjectHandle::newUnicodeString(seal.attachmentName));
    QPDFObjectHandle kept = carrier.getKey(stampDataKey);
    if (!kept.isArray()) {
        kept = QPDFObjectHandle::newArray();
        carrier.replaceKey(stampDataKey, kept);
    }
    kept.appendItem(stream);
}

std::vector<NumberedStamp> keptStamps(QPDF& document) {
    std::vector<NumberedStamp> stamps;
    std::set<QPDFObjGen> seen;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
        QPDFObjectHandle dictionary = page.getObjectHandle();
        collectFrom(dictionary, seen, stamps);
        QPDFObjectHandle annotations = dictionary.getKey("/Annots");
        if (!annotations.isArray())
            continue;
        for (QPDFObjectHandle annotation : annotations.aitems())
            collectFrom(annotation, seen, stamps);
    }
    return stamps;
}

} // namespace vermil::pdf
