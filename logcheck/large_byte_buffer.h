#pragma once

#include "logcheck/large_page_allocator.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace vermil {

// The bytes of a whole log, appended block by block, in memory from
// LargePageAllocator. Appends copy with memcpy: a std::vector with an
// allocator of its own copies such a range one byte at a time, which cost the
// window a tenth of a second per hundred megabytes on its own thread.
class LargeByteBuffer {
public:
    LargeByteBuffer() = default;
    LargeByteBuffer(const LargeByteBuffer&) = delete;
    LargeByteBuffer& operator=(const LargeByteBuffer&) = delete;
    ~LargeByteBuffer() { release(); }

    // Room for `bytes` in all, so the buffer is never copied to grow.
    void reserve(std::size_t bytes) {
        if (bytes > capacity_)
            moveTo(bytes);
    }
    void append(std::string_view bytes) {
        if (bytes.size() > capacity_ - size_)
            moveTo(grownCapacity(size_ + bytes.size()));
        if (!bytes.empty())
            std::memcpy(data_ + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    // Empty, and its memory given back.
    void clear() {
        release();
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::size_t grownCapacity(std::size_t needed) const {
        if (needed < size_)
            throw std::bad_alloc(); // the size overflowed
        return std::max(needed, 2 * capacity_);
    }
    void moveTo(std::size_t capacity) {
        char* data = LargePageAllocator<char>().allocate(capacity);
        if (size_ != 0)
            std::memcpy(data, data_, size_);
        release();
        data_ = data;
        capacity_ = capacity;
    }
    void release() {
        if (data_)
            LargePageAllocator<char>().deallocate(data_, capacity_);
    }

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace vermil
