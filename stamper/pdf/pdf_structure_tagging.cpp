#include "stamper/pdf/pdf_structure_tagging.h"

#include <qpdf/QPDFNumberTreeObjectHelper.hh>

#include <set>
#include <vector>

namespace vermil::pdf {
namespace {

// A parent tree with more nodes than this is not walked for watching.
constexpr std::size_t maxParentTreeNodes = 100'000;

void watch(PdfIncrementalUpdate* update, QPDFObjectHandle object) {
    if (update)
        update->watch(object);
}

// Every indirect node of the number tree, each once.
void watchTree(PdfIncrementalUpdate* update, QPDFObjectHandle root) {
    std::vector<QPDFObjectHandle> waiting{root};
    std::set<QPDFObjGen> seen;
    while (!waiting.empty() && seen.size() < maxParentTreeNodes) {
        QPDFObjectHandle node = waiting.back();
        waiting.pop_back();
        if (!node.isDictionary())
            continue;
        if (node.isIndirect()) {
            if (!seen.insert(node.getObjGen()).second)
                continue;
            watch(update, node);
        }
        for (const char* key : {"/Nums", "/Kids"})
            watch(update, node.getKey(key));
        if (QPDFObjectHandle kids = node.getKey("/Kids"); kids.isArray())
            for (QPDFObjectHandle kid : kids.aitems())
                waiting.push_back(kid);
    }
}

// The element the annotation's element goes under: the tree's one top element
// (usually /Document), else the tree root itself.
QPDFObjectHandle parentElement(QPDFObjectHandle treeRoot) {
    QPDFObjectHandle top = treeRoot.getKey("/K");
    if (top.isArray() && top.getArrayNItems() == 1)
        top = top.getArrayItem(0);
    if (top.isDictionary() && top.getKey("/S").isName())
        return top;
    return treeRoot;
}

void appendKid(QPDFObjectHandle parent, QPDFObjectHandle element, PdfIncrementalUpdate* update) {
    watch(update, parent);
    QPDFObjectHandle kids = parent.getKey("/K");
    watch(update, kids);
    if (kids.isArray()) {
        kids.appendItem(element);
        return;
    }
    QPDFObjectHandle array = QPDFObjectHandle::newArray();
    if (!kids.isNull())
        array.appendItem(kids);
    array.appendItem(element);
    parent.replaceKey("/K", array);
}

long long nextParentKey(QPDFObjectHandle treeRoot, QPDFNumberTreeObjectHelper& parents) {
    long long next = 0;
    if (QPDFObjectHandle given = treeRoot.getKey("/ParentTreeNextKey"); given.isInteger())
        next = given.getIntValue();
    if (parents.begin() != parents.end() && parents.getMax() >= next)
        next = parents.getMax() + 1;
    return next;
}

} // namespace

bool isTagged(QPDF& document) {
    QPDFObjectHandle root = document.getRoot();
    QPDFObjectHandle marked = root.getKey("/MarkInfo").getKey("/Marked");
    return marked.isBool() && marked.getBoolValue() &&
           root.getKey("/StructTreeRoot").isDictionary();
}

void tagAnnotation(QPDF& document, QPDFPageObjectHelper& page, QPDFObjectHandle annotation,
                   const std::string& alternateText, PdfIncrementalUpdate* update) {
    QPDFObjectHandle treeRoot = document.getRoot().getKey("/StructTreeRoot");
    watch(update, treeRoot);
    QPDFObjectHandle parentTree = treeRoot.getKey("/ParentTree");
    if (!parentTree.isDictionary()) {
        parentTree = document.makeIndirectObject(QPDFObjectHandle::parse("<< /Nums [] >>"));
        treeRoot.replaceKey("/ParentTree", parentTree);
    }
    watchTree(update, parentTree);
    QPDFNumberTreeObjectHelper parents(parentTree, document, true);
    const long long key = nextParentKey(treeRoot, parents);

    QPDFObjectHandle parent = parentElement(treeRoot);
    QPDFObjectHandle reference = QPDFObjectHandle::newDictionary();
    reference.replaceKey("/Type", QPDFObjectHandle::newName("/OBJR"));
    reference.replaceKey("/Obj", annotation);
    reference.replaceKey("/Pg", page.getObjectHandle());
    QPDFObjectHandle element = QPDFObjectHandle::newDictionary();
    element.replaceKey("/Type", QPDFObjectHandle::newName("/StructElem"));
    element.replaceKey("/S", QPDFObjectHandle::newName("/Annot"));
    element.replaceKey("/P", parent);
    element.replaceKey("/Pg", page.getObjectHandle());
    element.replaceKey("/Alt", QPDFObjectHandle::newUnicodeString(alternateText));
    element.replaceKey("/K", reference);
    element = document.makeIndirectObject(element);
    appendKid(parent, element, update);

    annotation.replaceKey("/StructParent", QPDFObjectHandle::newInteger(key));
    parents.insert(key, element);
    treeRoot.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(key + 1));
}

} // namespace vermil::pdf
