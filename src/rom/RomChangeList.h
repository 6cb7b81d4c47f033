#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quil {

enum class RomChangeRole { Data, Pointer, Freed };

// Bytes to put at an offset of the image.
struct RomChange {
    RomChangeRole role = RomChangeRole::Data;
    std::size_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

// A write back as the changes it makes, so that they can be checked against
// each other and the image before any byte changes.
class RomChangeList {
public:
    void Add(RomChange change);
    const std::vector<RomChange>& Changes() const { return changes_; }

    // Why the changes cannot be made to an image of this size: one reaches
    // past its end or into its header, or two change the same bytes.
    // Nothing when they can.
    std::optional<std::string> Check(std::size_t romSize) const;

    // A copy of the image with the changes made; they have passed Check.
    std::vector<std::uint8_t> AppliedTo(std::span<const std::uint8_t> rom) const;

private:
    std::vector<RomChange> changes_;
};

}  // namespace quil
