#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace quil {

// Owned bytes that are not zeroed when allocated, for buffers whose every
// byte is written before it is read (decoder output, pixel rows). Growing
// keeps the bytes already there; shrinking only shortens the size.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size),
                                            capacity_(size) {}

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t& operator[](std::size_t i) { return bytes_[i]; }
    const std::uint8_t& operator[](std::size_t i) const { return bytes_[i]; }
    std::span<const std::uint8_t> bytes() const { return {bytes_.get(), size_}; }

    // New bytes beyond the old size are not initialised.
    void resize(std::size_t size)
    {
        if (size > capacity_) {
            auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(size);
            if (size_ != 0) std::memcpy(grown.get(), bytes_.get(), size_);
            bytes_ = std::move(grown);
            capacity_ = size;
        }
        size_ = size;
    }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace quil
