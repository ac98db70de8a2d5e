#include "stamper/pdf/pdf_incremental_update.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

namespace vermil::pdf {
namespace {

// PDF readers look for startxref in the last kilobyte; a few more allow for
// trailing bytes after %%EOF that some writers leave.
constexpr std::size_t startxrefSearchBytes = 4096;
// A stream no larger than this stays as it is: a filter would not pay for itself.
constexpr std::size_t smallestCompressedStream = 128;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

std::optional<long long> numberAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc() || value < 0)
        return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the header is as qpdf finds it: the first "%PDF-" in the first kilobyte
// that a version (digits, a dot, digits) follows. qpdf reads every offset of the
// file from there, so an update's offsets would have to be too.
std::optional<std::size_t> headerOffset(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 1024);
    for (std::size_t at = head.find("%PDF-"); at != std::string_view::npos;
         at = head.find("%PDF-", at + 1)) {
        std::size_t p = at + 5;
        const std::size_t major = p;
        while (p < bytes.size() && isDigit(bytes[p]))
            ++p;
        if (p > major && p + 1 < bytes.size() && bytes[p] == '.' && isDigit(bytes[p + 1]))
            return at;
    }
    return std::nullopt;
}

std::optional<long long> lastXrefOffset(std::string_view bytes) {
    const std::size_t tail =
        bytes.size() > startxrefSearchBytes ? bytes.size() - startxrefSearchBytes : 0;
    const std::size_t found = bytes.substr(tail).rfind("startxref");
    if (found == std::string_view::npos)
        return std::nullopt;
    std::size_t at = tail + found + 9;
    const auto offset = numberAt(bytes, at);
    if (!offset || static_cast<std::size_t>(*offset) >= bytes.size())
        return std::nullopt;
    return offset;
}

// The section at `offset`: "xref", or the object of a cross-reference stream.
std::optional<XrefKind> xrefKindAt(QPDF& document, std::string_view bytes, long long offset) {
    const std::string_view section = bytes.substr(static_cast<std::size_t>(offset));
    if (section.substr(0, 4) == "xref")
        return XrefKind::Table;
    std::size_t at = 0;
    const auto id = numberAt(section, at);
    const auto generation = numberAt(section, at);
    if (!id || !generation || *id > std::numeric_limits<int>::max() || *generation > 65535)
        return std::nullopt;
    QPDFObjectHandle stream =
        document.getObjectByID(static_cast<int>(*id), static_cast<int>(*generation));
    if (stream.isStream() && stream.getDict().getKey("/Type").isNameAndEquals("/XRef"))
        return XrefKind::Stream;
    return std::nullopt;
}

std::string header(QPDFObjGen object) {
    return std::to_string(object.getObj()) + " " + std::to_string(object.getGen()) + " obj\n";
}

// The stream's bytes as they are to be stored, and its dictionary to go with them:
// new streams of any size are compressed, as qpdf's writer would.
std::string streamText(QPDFObjectHandle stream) {
    QPDFObjectHandle dictionary = stream.getDict().shallowCopy();
    const std::shared_ptr<Buffer> raw = stream.getRawStreamData();
    std::string data(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
    if (!dictionary.hasKey("/Filter") && data.size() >= smallestCompressedStream) {
        Pl_Buffer compressed("compressed");
        Pl_Flate flate("flate", &compressed, Pl_Flate::a_deflate);
        flate.write(reinterpret_cast<const unsigned char*>(data.data()), data.size());
        flate.finish();
        const std::shared_ptr<Buffer> bytes = compressed.getBufferSharedPointer();
        data.assign(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
        dictionary.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
        dictionary.removeKey("/DecodeParms");
    }
    dictionary.replaceKey("/Length",
                          QPDFObjectHandle::newInteger(static_cast<long long>(data.size())));
    return dictionary.unparseResolved() + "\nstream\n" + data + "\nendstream\n";
}

std::string objectText(QPDFObjectHandle object) {
    const std::string body =
        object.isStream() ? streamText(object) : object.unparseResolved() + "\n";
    return header(object.getObjGen()) + body + "endobj\n";
}

struct XrefEntry {
    QPDFObjGen object;
    long long offset;
};

// Runs of consecutive object numbers: each a subsection of a table or a pair of /Index.
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::vector<XrefEntry>& entries) {
    std::vector<std::pair<std::size_t, std::size_t>> runs; // first entry, count
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!runs.empty() && entries[i - 1].object.getObj() + 1 == entries[i].object.getObj())
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    return runs;
}

std::string tableSection(const std::vector<XrefEntry>& entries) {
    std::string text = "xref\n";
    for (const auto& [first, count] : runsOf(entries)) {
        text += std::to_string(entries[first].object.getObj()) + " " + std::to_string(count) + "\n";
        for (std::size_t i = first; i < first + count; ++i) {
            char line[24];
            std::snprintf(line, sizeof line, "%010lld %05d n\r\n", entries[i].offset,
                          entries[i].object.getGen());
            text += line;
        }
    }
    return text;
}

int bytesFor(long long value) {
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

void appendBigEndian(std::string& data, long long value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        data += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The cross-reference stream's own dictionary keys and data for `entries`.
std::string streamSectionData(const std::vector<XrefEntry>& entries, int offsetBytes) {
    std::string data;
    for (const XrefEntry& entry : entries) {
        data += '\1';
        appendBigEndian(data, entry.offset, offsetBytes);
        appendBigEndian(data, entry.object.getGen(), 2);
    }
    return data;
}

QPDFObjectHandle indexOf(const std::vector<XrefEntry>& entries) {
    QPDFObjectHandle index = QPDFObjectHandle::newArray();
    for (const auto& [first, count] : runsOf(entries)) {
        index.appendItem(QPDFObjectHandle::newInteger(entries[first].object.getObj()));
        index.appendItem(QPDFObjectHandle::newInteger(static_cast<long long>(count)));
    }
    return index;
}

} // namespace

PdfIncrementalUpdate::PdfIncrementalUpdate(QPDF& document, std::size_t originalSize,
                                           long long lastXref, XrefKind kind, int highestObject)
    : document_(&document), originalSize_(originalSize), lastXref_(lastXref), kind_(kind),
      highestObject_(highestObject) {}

std::optional<PdfIncrementalUpdate> PdfIncrementalUpdate::begin(QPDF& document,
                                                                std::string_view original) {
    if (headerOffset(original) != std::size_t{0} || document.isEncrypted())
        return std::nullopt;
    const auto offset = lastXrefOffset(original);
    if (!offset)
        return std::nullopt;
    const auto kind = xrefKindAt(document, original, *offset);
    if (!kind)
        return std::nullopt;
    const std::size_t highest = document.getObjectCount();
    if (highest >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return PdfIncrementalUpdate(document, original.size(), *offset, *kind,
                                static_cast<int>(highest));
}

void PdfIncrementalUpdate::watch(QPDFObjectHandle object) {
    if (!object.isIndirect() || object.getObjectID() > highestObject_)
        return;
    watched_.try_emplace(object.getObjGen(),
                         object.isStream() ? object.getDict().unparse() : object.unparseResolved());
}

void PdfIncrementalUpdate::markChanged(QPDFObjectHandle object) {
    if (object.isIndirect() && object.getObjectID() <= highestObject_)
        changed_.insert(object.getObjGen());
}

std::string PdfIncrementalUpdate::appended() const {
    QPDF& document = *document_;
    std::set<QPDFObjGen> written = changed_;
    for (const auto& [object, before] : watched_) {
        QPDFObjectHandle now = document.getObject(object);
        if ((now.isStream() ? now.getDict().unparse() : now.unparseResolved()) != before)
            written.insert(object);
    }
    const int highest = static_cast<int>(document.getObjectCount());
    for (int id = highestObject_ + 1; id <= highest; ++id)
        if (QPDFObjectHandle object = document.getObjectByID(id, 0); !object.isNull())
            written.insert(object.getObjGen());

    std::string text = "\n";
    const long long base = static_cast<long long>(originalSize_);
    std::vector<XrefEntry> entries;
    for (const QPDFObjGen& object : written) {
        entries.push_back({object, base + static_cast<long long>(text.size())});
        text += objectText(document.getObject(object));
    }

    QPDFObjectHandle original = document.getTrailer();
    QPDFObjectHandle trailer = QPDFObjectHandle::newDictionary();
    for (const char* key : {"/Root", "/Info", "/ID", "/Encrypt"})
        if (original.hasKey(key))
            trailer.replaceKey(key, original.getKey(key));
    trailer.replaceKey("/Prev", QPDFObjectHandle::newInteger(lastXref_));
    const int xrefStreamId = highest + 1;
    const long long size = std::max<long long>(
        original.getKey("/Size").isInteger() ? original.getKey("/Size").getIntValue() : 0,
        (kind_ == XrefKind::Stream ? xrefStreamId : highest) + 1);
    trailer.replaceKey("/Size", QPDFObjectHandle::newInteger(size));

    const long long xrefOffset = base + static_cast<long long>(text.size());
    if (kind_ == XrefKind::Table) {
        text += tableSection(entries) + "trailer\n" + trailer.unparse() + "\n";
    } else {
        entries.push_back({QPDFObjGen(xrefStreamId, 0), xrefOffset});
        const int offsetBytes = bytesFor(xrefOffset);
        const std::string data = streamSectionData(entries, offsetBytes);
        trailer.replaceKey("/Type", QPDFObjectHandle::newName("/XRef"));
        trailer.replaceKey("/W",
                           QPDFObjectHandle::parse("[1 " + std::to_string(offsetBytes) + " 2]"));
        trailer.replaceKey("/Index", indexOf(entries));
        trailer.replaceKey("/Length",
                           QPDFObjectHandle::newInteger(static_cast<long long>(data.size())));
        text += header(QPDFObjGen(xrefStreamId, 0)) + trailer.unparse() + "\nstream\n" + data +
                "\nendstream\nendobj\n";
    }
    return text + "startxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
}

} // namespace vermil::pdf
