#include "logcheck/report/check_report.h"

#include "logcheck/report/check_report_text.h"

#include <algorithm>
#include <cstring>

namespace vermil {

static_assert(maxLogLineBytes < (std::size_t(1) << 23), "a line's length must fit its record");

void CheckReport::clear() {
    bytes_.clear();
    decltype(lines_)().swap(lines_);
    std::vector<std::size_t>().swap(ngLines_);
    std::vector<std::array<char, 8>>().swap(ngCodes_);
    longest_ = 0;
}

void CheckReport::reserveText(std::uint64_t bytes) {
    if (bytes >= (std::uint64_t(1) << offsetBits))
        throw std::bad_alloc();
    bytes_.reserve(static_cast<std::size_t>(bytes));
}

void CheckReport::reserveLines(std::uint64_t lines) {
    if (lines > lines_.max_size())
        throw std::bad_alloc();
    lines_.reserve(static_cast<std::size_t>(lines));
}

void CheckReport::append(const CheckedBlock& block) {
    // The block's bytes are kept whole, line ends and all, in one copy; each
    // line points into them. (No reserve per block for the lines: that would
    // copy the whole list again for every block; push_back grows it by doubling.)
    const std::uint64_t base = bytes_.size();
    const std::string_view text = block.text.view();
    if (base + text.size() >= (std::uint64_t(1) << offsetBits))
        throw std::bad_alloc(); // more than a window can hold
    bytes_.append(text);
    for (const CheckedLine& checked : block.lines) {
        if (checked.length >= (std::uint32_t(1) << lengthBits))
            throw std::bad_alloc();
        longest_ = std::max<std::size_t>(longest_, checked.length);
        if (!checked.ok) {
            ngLines_.push_back(lines_.size());
            ngCodes_.push_back(checked.code);
        }
        lines_.push_back((base + checked.offset) << (lengthBits + 1) |
                         PackedLine(checked.length) << 1 | PackedLine(checked.ok));
    }
}

CheckReport::Line CheckReport::line(std::size_t index) const {
    const PackedLine packed = lines_[index];
    Line line;
    line.offset = packed >> (lengthBits + 1);
    line.length = static_cast<std::uint32_t>(packed >> 1) & ((std::uint32_t(1) << lengthBits) - 1);
    line.ok = (packed & 1) != 0;
    if (line.ok) {
        line.code = storedCode(text(index));
    } else {
        const auto ng = std::lower_bound(ngLines_.begin(), ngLines_.end(), index);
        line.code = ngCodes_[static_cast<std::size_t>(ng - ngLines_.begin())];
    }
    return line;
}

// The code an OK line stores is its computed code: the last field, which only
// separators follow. It is eight letters and digits, so no double-byte
// character runs into it.
std::array<char, 8> CheckReport::storedCode(std::string_view text) const {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ',' || text[end - 1] == '|' || text[end - 1] == '\t'))
        --end;
    std::array<char, 8> code{};
    const std::size_t length = std::min(end, code.size());
    std::memcpy(code.data(), text.data() + end - length, length);
    return code;
}

std::string_view CheckReport::text(std::size_t index) const {
    const PackedLine packed = lines_[index];
    const auto length =
        static_cast<std::size_t>(packed >> 1) & ((std::size_t(1) << lengthBits) - 1);
    return std::string_view(bytes_.data() + (packed >> (lengthBits + 1)), length);
}

std::optional<std::size_t> CheckReport::ngAfter(std::size_t line) const {
    const auto next = std::upper_bound(ngLines_.begin(), ngLines_.end(), line);
    if (next == ngLines_.end())
        return std::nullopt;
    return *next;
}

std::optional<std::size_t> CheckReport::ngBefore(std::size_t line) const {
    const auto next = std::lower_bound(ngLines_.begin(), ngLines_.end(), line);
    if (next == ngLines_.begin())
        return std::nullopt;
    return *(next - 1);
}

std::string CheckReport::reportText(std::size_t first, std::size_t last) const {
    std::string out;
    last = std::min(last, lines_.size());
    for (std::size_t i = first; i < last; ++i) {
        const Line shown = line(i);
        CheckedLine checked;
        checked.ok = shown.ok;
        checked.code = shown.code;
        appendReportLine(out, text(i), checked);
    }
    return out;
}

} // namespace vermil
