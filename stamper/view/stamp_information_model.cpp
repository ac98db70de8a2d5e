#include "stamper/view/stamp_information_model.h"

#include "common/cp932.h"
#include "stamper/document/stamp_document.h"
#include "stamper/document/stamp_information_text.h"
#include "stamper/document/stamp_record.h"

namespace vermil {

namespace {

// A document that holds no stamp (nothing was stamped into it, and what it was
// opened from carried no seal) has no stamping machine, user or version to show:
// the record's starting values are this machine's, not a stamper's.
bool neverStamped(const StampRecord& stamp) {
    const SealDrawingInput& drawing = stamp.drawing;
    return stamp.sealText.empty() && drawing.upperText1.empty() && drawing.upperText2.empty() &&
           drawing.lowerText.empty();
}

StampRecord shownRecord(const StampRecord& stamp) {
    StampRecord shown = stamp;
    if (neverStamped(stamp)) {
        shown.recordedVersion.clear();
        shown.computerName.clear();
        shown.windowsUser.clear();
    }
    return shown;
}

} // namespace

StampInformationModel::StampInformationModel(const CVermilinDoc& document)
    : language_(languageOf(document.language())),
      text_(fromCp932(stampInformationText(shownRecord(document.stamp()), document.language()))) {}

} // namespace vermil
