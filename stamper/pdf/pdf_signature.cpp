#include "stamper/pdf/pdf_signature.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

namespace vermil::pdf {
namespace {

// DocMDP's permission when the certifying signature names none.
constexpr int defaultDocMdpPermission = 2;
// A signature dictionary that lists more references than this is not searched further.
constexpr int maxSignatureReferences = 64;

bool anySignedField(QPDF& document) {
    QPDFAcroFormDocumentHelper form(document);
    for (QPDFFormFieldObjectHelper& field : form.getFormFields())
        if (field.getFieldType() == "/Sig" && field.getValue().isDictionary())
            return true;
    return false;
}

std::optional<int> docMdpPermission(QPDFObjectHandle signature) {
    QPDFObjectHandle references = signature.getKey("/Reference");
    const int count = references.isArray() ? references.getArrayNItems() : 0;
    for (int i = 0; i < count && i < maxSignatureReferences; ++i) {
        QPDFObjectHandle reference = references.getArrayItem(i);
        if (!reference.isDictionary() ||
            !reference.getKey("/TransformMethod").isNameAndEquals("/DocMDP"))
            continue;
        QPDFObjectHandle parameters = reference.getKey("/TransformParams");
        QPDFObjectHandle permission =
            parameters.isDictionary() ? parameters.getKey("/P") : QPDFObjectHandle::newNull();
        if (permission.isInteger() && permission.getIntValue() >= 1 &&
            permission.getIntValue() <= 3)
            return static_cast<int>(permission.getIntValue());
        return defaultDocMdpPermission;
    }
    return std::nullopt;
}

} // namespace

Signatures signaturesOf(QPDF& document) {
    Signatures signatures;
    QPDFObjectHandle permissions = document.getRoot().getKey("/Perms");
    if (permissions.isDictionary()) {
        QPDFObjectHandle certifying = permissions.getKey("/DocMDP");
        if (certifying.isDictionary())
            signatures.certifiedAllow =
                docMdpPermission(certifying).value_or(defaultDocMdpPermission);
    }
    signatures.any = signatures.certifiedAllow.has_value() || anySignedField(document);
    return signatures;
}

} // namespace vermil::pdf
