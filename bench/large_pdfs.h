#pragma once

// Large documents for the stamping benchmarks: a scan-like file of many pages,
// each one image (the bytes of a scan do not compress), and a page that carries
// tens of thousands of annotations, as a form or a heavily reviewed file does.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>

namespace vermil::bench {

inline void writePdf(QPDF& pdf, const std::string& file) {
    QPDFWriter writer(pdf, file.c_str());
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.setObjectStreamMode(qpdf_o_preserve);
    writer.write();
}

// `pages` A4 pages, each a grey image of `imageBytes` random bytes drawn over it.
inline void writeScanLikePdf(const std::string& file, int pages, std::size_t imageBytes) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper document(pdf);
    std::mt19937 random(7);
    const int side = static_cast<int>(std::sqrt(static_cast<double>(imageBytes)));
    for (int page = 0; page < pages; ++page) {
        std::string pixels(static_cast<std::size_t>(side) * side, '\0');
        for (char& pixel : pixels)
            pixel = static_cast<char>(random() & 0xFF);
        QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, pixels);
        image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(side));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(side));
        image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
        image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        QPDFObjectHandle dict = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.276 841.89] /Resources << /XObject << >> >> >>");
        dict.getKey("/Resources").getKey("/XObject").replaceKey("/Im0", image);
        dict.replaceKey("/Contents", QPDFObjectHandle::newStream(
                                         &pdf, "q 595.276 0 0 841.89 0 0 cm /Im0 Do Q\n"));
        document.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(dict)), false);
    }
    writePdf(pdf, file);
}

// One A4 page with `count` small square annotations on it.
inline void writeAnnotatedPdf(const std::string& file, int count) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle annotations = QPDFObjectHandle::newArray();
    for (int i = 0; i < count; ++i) {
        const int x = 20 + (i % 180) * 3;
        const int y = 20 + (i / 180) % 260 * 3;
        annotations.appendItem(pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Square /Rect [" + std::to_string(x) + " " +
            std::to_string(y) + " " + std::to_string(x + 2) + " " + std::to_string(y + 2) +
            "] /C [1 0 0] /Contents (note " + std::to_string(i) + ") >>")));
    }
    QPDFObjectHandle dict = QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 595.276 841.89] /Resources << >> >>");
    dict.replaceKey("/Annots", annotations);
    dict.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(&pdf, "0 0 0 RG 56 56 m 540 56 l S\n"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(dict)), false);
    writePdf(pdf, file);
}

} // namespace vermil::bench
