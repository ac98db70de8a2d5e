#include "manager/sealform/field_text.h"

#include "common/cp932.h"

namespace vermil {

FieldText::FieldText(std::string stored)
    : shown_(fromCp932(stored)), stored_(std::move(stored)), storedShown_(shown_) {}

std::optional<std::string> FieldText::bytes() const {
    if (stored_ && shown_ == storedShown_)
        return stored_;
    return toCp932(shown_);
}

} // namespace vermil
