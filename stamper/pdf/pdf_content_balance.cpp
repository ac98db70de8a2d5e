#include "stamper/pdf/pdf_content_balance.h"

#include <algorithm>
#include <exception>

namespace vermil::pdf {
namespace {

class SaveCounter : public QPDFObjectHandle::ParserCallbacks {
public:
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator())
            return;
        const std::string& name = object.getOperatorValue();
        if (name == "q")
            ++open_;
        else if (name == "Q" && open_ > 0) // a reader ignores a Q without its q
            --open_;
    }
    void handleEOF() override {}

    long long open() const { return open_; }

private:
    long long open_ = 0;
};

} // namespace

int unclosedSaves(QPDFPageObjectHelper& page) {
    SaveCounter counter;
    try {
        page.parseContents(&counter);
    } catch (const std::exception&) {
        // Readers draw what comes before the damage: the saves counted so far are open.
    }
    return static_cast<int>(std::min<long long>(counter.open(), maxClosedSaves));
}

} // namespace vermil::pdf
