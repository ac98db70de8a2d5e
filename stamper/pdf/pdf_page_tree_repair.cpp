#include "stamper/pdf/pdf_page_tree_repair.h"

#include <set>

namespace vermil::pdf {
namespace {

// qpdf has walked the tree before; deeper than this no real file goes.
constexpr int maxPageTreeDepth = 256;

struct Repair {
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> changed;

    void mark(QPDFObjectHandle object) {
        if (object.isIndirect())
            changed.push_back(object);
    }

    // The pages under `node`, its /Count and its kids' /Parent set right.
    long long pagesUnder(QPDFObjectHandle node, int depth) {
        if (!node.isDictionary() || depth > maxPageTreeDepth ||
            (node.isIndirect() && !seen.insert(node.getObjGen()).second))
            return 0;
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray())
            return 1;
        long long pages = 0;
        for (QPDFObjectHandle kid : kids.aitems()) {
            if (!kid.isDictionary())
                continue;
            if (kid.getKey("/Parent").getObjGen() != node.getObjGen()) {
                kid.replaceKey("/Parent", node);
                mark(kid);
            }
            pages += pagesUnder(kid, depth + 1);
        }
        QPDFObjectHandle count = node.getKey("/Count");
        if (!count.isInteger() || count.getIntValue() != pages) {
            node.replaceKey("/Count", QPDFObjectHandle::newInteger(pages));
            mark(node);
        }
        return pages;
    }
};

} // namespace

std::vector<QPDFObjectHandle> repairPageTree(QPDF& document) {
    Repair repair;
    repair.pagesUnder(document.getRoot().getKey("/Pages"), 0);
    return repair.changed;
}

} // namespace vermil::pdf
