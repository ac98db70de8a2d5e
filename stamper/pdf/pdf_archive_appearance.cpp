#include "stamper/pdf/pdf_archive_appearance.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFObjGen.hh>

#include <exception>

#include <set>
#include <string>
#include <vector>

namespace vermil::pdf {
namespace {

// A seal's picture nests few forms; a deeper or wider one is not looked through.
constexpr std::size_t maxFormsLookedAt = 1000;

struct Findings {
    bool transparency = false;
    bool fontNotEmbedded = false;
    bool rgb = false;
    bool cmyk = false;
};

bool isOpaqueAlpha(QPDFObjectHandle value) {
    return !value.isNumber() || value.getNumericValue() >= 1.0;
}

void lookAtGraphicsStates(QPDFObjectHandle states, Findings& found) {
    if (!states.isDictionary())
        return;
    for (auto& [name, state] : states.ditems()) {
        if (!state.isDictionary())
            continue;
        QPDFObjectHandle mask = state.getKey("/SMask");
        QPDFObjectHandle blend = state.getKey("/BM");
        if ((!mask.isNull() && !mask.isNameAndEquals("/None")) ||
            !isOpaqueAlpha(state.getKey("/CA")) || !isOpaqueAlpha(state.getKey("/ca")) ||
            (blend.isName() && !blend.isNameAndEquals("/Normal") &&
             !blend.isNameAndEquals("/Compatible")))
            found.transparency = true;
    }
}

bool hasFontFile(QPDFObjectHandle descriptor) {
    return descriptor.isDictionary() && (descriptor.getKey("/FontFile").isStream() ||
                                         descriptor.getKey("/FontFile2").isStream() ||
                                         descriptor.getKey("/FontFile3").isStream());
}

bool isEmbedded(QPDFObjectHandle font) {
    if (font.getKey("/Subtype").isNameAndEquals("/Type3"))
        return true;
    if (font.getKey("/Subtype").isNameAndEquals("/Type0")) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        return descendants.isArray() && descendants.getArrayNItems() == 1 &&
               hasFontFile(descendants.getArrayItem(0).getKey("/FontDescriptor"));
    }
    return hasFontFile(font.getKey("/FontDescriptor"));
}

void lookAtFonts(QPDFObjectHandle fonts, Findings& found) {
    if (!fonts.isDictionary())
        return;
    for (auto& [name, font] : fonts.ditems())
        if (font.isDictionary() && !isEmbedded(font))
            found.fontNotEmbedded = true;
}

void lookAtColourName(QPDFObjectHandle space, Findings& found) {
    if (space.isArray() && space.getArrayNItems() > 0)
        space = space.getArrayItem(0);
    if (space.isNameAndEquals("/DeviceRGB"))
        found.rgb = true;
    if (space.isNameAndEquals("/DeviceCMYK"))
        found.cmyk = true;
}

// Colour operators name the device space they paint in.
void lookAtContent(QPDFObjectHandle stream, Findings& found) {
    std::string content;
    try {
        const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
        content.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    } catch (const std::exception&) {
        return;
    }
    std::size_t at = 0;
    while (at < content.size()) {
        const std::size_t start = content.find_first_not_of(" \t\r\n\f", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = content.find_first_of(" \t\r\n\f[]()<>/", start + 1);
        const std::string token =
            content.substr(start, (end == std::string::npos ? content.size() : end) - start);
        if (token == "rg" || token == "RG")
            found.rgb = true;
        if (token == "k" || token == "K")
            found.cmyk = true;
        at = end == std::string::npos ? content.size() : end;
    }
}

Findings lookThrough(QPDFObjectHandle form) {
    Findings found;
    std::vector<QPDFObjectHandle> waiting{form};
    std::set<QPDFObjGen> seen;
    while (!waiting.empty() && seen.size() < maxFormsLookedAt) {
        QPDFObjectHandle object = waiting.back();
        waiting.pop_back();
        if (!object.isStream() || !seen.insert(object.getObjGen()).second)
            continue;
        QPDFObjectHandle dictionary = object.getDict();
        if (dictionary.getKey("/SMask").isStream() || dictionary.hasKey("/SMaskInData"))
            found.transparency = true;
        if (dictionary.getKey("/Subtype").isNameAndEquals("/Image")) {
            lookAtColourName(dictionary.getKey("/ColorSpace"), found);
            continue;
        }
        lookAtContent(object, found);
        QPDFObjectHandle resources = dictionary.getKey("/Resources");
        if (!resources.isDictionary())
            continue;
        lookAtGraphicsStates(resources.getKey("/ExtGState"), found);
        lookAtFonts(resources.getKey("/Font"), found);
        if (QPDFObjectHandle spaces = resources.getKey("/ColorSpace"); spaces.isDictionary())
            for (auto& [name, space] : spaces.ditems())
                lookAtColourName(space, found);
        if (QPDFObjectHandle xobjects = resources.getKey("/XObject"); xobjects.isDictionary())
            for (auto& [name, xobject] : xobjects.ditems())
                waiting.push_back(xobject);
    }
    return found;
}

} // namespace

std::optional<PdfRefusal> archiveAppearanceProblem(QPDFObjectHandle sealForm,
                                                   const PdfAClaim& claim, int intentComponents) {
    const Findings found = lookThrough(sealForm);
    if (found.transparency)
        return PdfRefusal::ArchiveTransparency;
    if (found.fontNotEmbedded)
        return PdfRefusal::ArchiveFontNotEmbedded;
    // Device colours are allowed only in the output intent's own space.
    if ((found.rgb && intentComponents != 3) || (found.cmyk && intentComponents != 4))
        return PdfRefusal::ArchiveColour;
    if (claim.part == 1)
        sealForm.getDict().removeKey("/Group");
    return std::nullopt;
}

} // namespace vermil::pdf
