#include "stamper/pdf/pdf_seal_in_page_content.h"

#include "stamper/pdf/pdf_content_balance.h"
#include "stamper/pdf/pdf_open.h"

#include <QByteArray>

namespace vermil::pdf {
namespace {

// Six decimals of a user-space unit: far below a device pixel.
std::string number(double value) {
    std::string text = QByteArray::number(value, 'f', 6).toStdString();
    return text == "-0.000000" ? "0" : text;
}

// After the page's content and its own unclosed saves: the `q` put before the
// content is closed last, so the seal starts from the page's initial state.
std::string placementContent(const QPDFObjectHandle::Matrix& m, const std::string& name,
                             int unclosedSaves, bool artifact) {
    std::string closing = "\n";
    for (int i = 0; i < unclosedSaves; ++i)
        closing += "Q\n";
    const std::string drawing = "q\n" + number(m.a) + " " + number(m.b) + " " + number(m.c) + " " +
                                number(m.d) + " " + number(m.e) + " " + number(m.f) + " cm\n" +
                                name + " Do\nQ\n";
    return closing + "Q\n" + (artifact ? "/Artifact BMC\n" + drawing + "EMC\n" : drawing);
}

// The page's own resources and their XObject dictionary, copied first where they
// are inherited or shared with other pages, so that the seal lands on this page only.
QPDFObjectHandle resourcesForSeal(QPDFPageObjectHelper& page) {
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        xobjects = QPDFObjectHandle::newDictionary();
    else if (xobjects.isIndirect())
        xobjects = xobjects.shallowCopy();
    resources.replaceKey("/XObject", xobjects);
    return resources;
}

} // namespace

// What qpdf had to repair so far counts; what it says of the content's own
// syntax while counting its saves does not: readers draw such content all the same.
void drawSealIntoPage(QPDF& document, QPDFPageObjectHelper& page, QPDFObjectHandle picture,
                      const QPDFObjectHandle::Matrix& matrix, bool artifact, bool& repaired) {
    QPDFObjectHandle resources = resourcesForSeal(page);
    int suffix = 1;
    const std::string name = resources.getUniqueResourceName("/VermilSeal", suffix);
    resources.getKey("/XObject").replaceKey(name, picture);
    repaired = repairedSince(document) || repaired;
    const int unclosed = unclosedSaves(page);
    (void)document.getWarnings();
    // The page's own drawing in q ... Q, its unclosed saves closed: whatever state
    // it leaves behind (a transformation, a clip, a colour) never reaches the seal.
    page.addPageContents(QPDFObjectHandle::newStream(&document, "q\n"), true);
    page.addPageContents(
        QPDFObjectHandle::newStream(&document, placementContent(matrix, name, unclosed, artifact)),
        false);
}

} // namespace vermil::pdf
