#include "stamper/pdf/pdf_seal_annotation.h"

#include <QByteArray>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vermil::pdf {
namespace {

// Six decimals of a user-space unit: far below a device pixel.
QPDFObjectHandle number(double value) {
    return QPDFObjectHandle::newReal(value, 6);
}

std::string text(double value) {
    std::string digits = QByteArray::number(value, 'f', 6).toStdString();
    return digits == "-0.000000" ? "0" : digits;
}

// The box the form's bounding box covers once drawn through `m`.
QPDFObjectHandle::Rectangle coveredBox(const QPDFObjectHandle::Rectangle& box,
                                       const QPDFObjectHandle::Matrix& m) {
    const double xs[] = {box.llx, box.urx}, ys[] = {box.lly, box.ury};
    QPDFObjectHandle::Rectangle covered{1e300, 1e300, -1e300, -1e300};
    for (const double x : xs)
        for (const double y : ys) {
            const double u = m.a * x + m.c * y + m.e, v = m.b * x + m.d * y + m.f;
            covered.llx = std::min(covered.llx, u), covered.urx = std::max(covered.urx, u);
            covered.lly = std::min(covered.lly, v), covered.ury = std::max(covered.ury, v);
        }
    return covered;
}

QPDFObjectHandle rectangle(const QPDFObjectHandle::Rectangle& r) {
    return QPDFObjectHandle::newArray(
        std::vector<QPDFObjectHandle>{number(r.llx), number(r.lly), number(r.urx), number(r.ury)});
}

// The appearance's box is the annotation's /Rect itself, in the page's user
// space: a reader maps the one onto the other unchanged, and the seal is drawn
// through the same matrix as on the page.
QPDFObjectHandle appearance(QPDF& document, QPDFObjectHandle sealForm,
                            const QPDFObjectHandle::Matrix& m,
                            const QPDFObjectHandle::Rectangle& rect) {
    const std::string content = "q " + text(m.a) + " " + text(m.b) + " " + text(m.c) + " " +
                                text(m.d) + " " + text(m.e) + " " + text(m.f) + " cm /Seal Do Q\n";
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&document, content);
    QPDFObjectHandle dictionary = stream.getDict();
    dictionary.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dictionary.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dictionary.replaceKey("/BBox", rectangle(rect));
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Seal", sealForm);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    dictionary.replaceKey("/Resources", resources);
    return stream;
}

void appendAnnotation(QPDFPageObjectHelper& page, QPDFObjectHandle annotation) {
    QPDFObjectHandle dictionary = page.getObjectHandle();
    QPDFObjectHandle annotations = dictionary.getKey("/Annots");
    if (!annotations.isArray()) {
        annotations = QPDFObjectHandle::newArray();
        dictionary.replaceKey("/Annots", annotations);
    }
    annotations.appendItem(annotation);
}

} // namespace

std::string pdfDate(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "D:%Y%m%d%H%M%S", &local);
    // Offsets from UTC lie within a day.
    const int offset = static_cast<int>(local.tm_gmtoff / 60 % (24 * 60));
    if (offset == 0)
        return std::string(date) + "Z";
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d'%02d'", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    return date + std::string(zone);
}

QPDFObjectHandle addSealAnnotation(QPDF& document, QPDFPageObjectHelper& page,
                                   QPDFObjectHandle sealForm,
                                   const QPDFObjectHandle::Matrix& placement, const PdfSeal& seal) {
    const QPDFObjectHandle::Rectangle rect =
        coveredBox(sealForm.getDict().getKey("/BBox").getArrayAsRectangle(), placement);
    QPDFObjectHandle normal = QPDFObjectHandle::newDictionary();
    normal.replaceKey("/N", appearance(document, sealForm, placement, rect));

    QPDFObjectHandle annotation = QPDFObjectHandle::newDictionary();
    annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Stamp"));
    annotation.replaceKey("/Name", QPDFObjectHandle::newName("/Approved"));
    annotation.replaceKey("/Rect", rectangle(rect));
    annotation.replaceKey("/AP", normal);
    annotation.replaceKey("/F", QPDFObjectHandle::newInteger(sealAnnotationFlags));
    annotation.replaceKey("/P", page.getObjectHandle());
    annotation.replaceKey("/T", QPDFObjectHandle::newUnicodeString(seal.approverName));
    annotation.replaceKey("/M", QPDFObjectHandle::newString(pdfDate(seal.stampedAt)));
    annotation.replaceKey(
        "/NM", QPDFObjectHandle::newString(
                   "vermil-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()));
    annotation.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(seal.alternateText));
    annotation = document.makeIndirectObject(annotation);
    appendAnnotation(page, annotation);
    return annotation;
}

} // namespace vermil::pdf
