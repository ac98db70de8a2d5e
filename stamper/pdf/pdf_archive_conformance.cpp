#include "stamper/pdf/pdf_archive_conformance.h"

#include <qpdf/Pipeline.hh>

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace vermil::pdf {
namespace {

// Stops decoding once the metadata grows past maxXmpBytes: a small compressed
// stream may unpack to gigabytes.
class BoundedText : public Pipeline {
public:
    BoundedText() : Pipeline("XMP metadata", nullptr) {}
    void write(unsigned char const* data, size_t length) override {
        if (length > maxXmpBytes - text_.size())
            throw std::length_error("XMP metadata too large");
        text_.append(reinterpret_cast<const char*>(data), length);
    }
    void finish() override {}
    std::string& text() { return text_; }

private:
    std::string text_;
};

std::optional<std::string> metadataOf(QPDF& document) {
    QPDFObjectHandle metadata = document.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return std::nullopt;
    BoundedText sink;
    try {
        if (!metadata.pipeStreamData(&sink, 0, qpdf_dl_all, true))
            return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
    return std::move(sink.text());
}

// A property's value, written either as an attribute (pdfaid:part="2") or as an
// element (<pdfaid:part>2</pdfaid:part>).
std::string propertyValue(std::string_view xmp, std::string_view name) {
    for (std::size_t at = xmp.find(name); at != std::string_view::npos;
         at = xmp.find(name, at + 1)) {
        std::size_t p = at + name.size();
        while (p < xmp.size() && std::isspace(static_cast<unsigned char>(xmp[p])))
            ++p;
        if (p >= xmp.size())
            break;
        char end = '<';
        if (xmp[p] == '=') {
            ++p;
            while (p < xmp.size() && std::isspace(static_cast<unsigned char>(xmp[p])))
                ++p;
            if (p >= xmp.size() || (xmp[p] != '"' && xmp[p] != '\''))
                continue;
            end = xmp[p];
        } else if (xmp[p] != '>') {
            continue;
        }
        const std::size_t close = xmp.find(end, p + 1);
        if (close == std::string_view::npos)
            break;
        std::string value(xmp.substr(p + 1, close - p - 1));
        const auto first = value.find_first_not_of(" \t\r\n");
        const auto last = value.find_last_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return {};
}

} // namespace

std::optional<PdfAClaim> pdfAClaimOf(QPDF& document) {
    const std::optional<std::string> xmp = metadataOf(document);
    if (!xmp)
        return std::nullopt;
    const std::string part = propertyValue(*xmp, "pdfaid:part");
    if (part.size() != 1 || part[0] < '1' || part[0] > '9')
        return std::nullopt;
    PdfAClaim claim;
    claim.part = part[0] - '0';
    claim.level = propertyValue(*xmp, "pdfaid:conformance");
    for (char& c : claim.level)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return claim;
}

int outputIntentComponents(QPDF& document) {
    QPDFObjectHandle intents = document.getRoot().getKey("/OutputIntents");
    if (!intents.isArray() || intents.getArrayNItems() == 0)
        return 0;
    QPDFObjectHandle intent = intents.getArrayItem(0);
    if (!intent.isDictionary())
        return 0;
    QPDFObjectHandle profile = intent.getKey("/DestOutputProfile");
    if (!profile.isStream())
        return 0;
    QPDFObjectHandle components = profile.getDict().getKey("/N");
    return components.isInteger() ? static_cast<int>(components.getIntValue()) : 0;
}

} // namespace vermil::pdf
