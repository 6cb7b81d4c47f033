/*
 * Gathers the byte changes of one write, tests them as a set and then makes them on a copy of the
 * image. Check reports the first problem as a sentence for the user. AppliedTo copies without any
 * bounds test of its own, so it relies on Check having passed for an image of the same size.
 */
#include "rom/RomChangeList.h"

#include "rom/RomImage.h"
#include "rom/RomText.h"

#include <algorithm>

namespace quil {

namespace {

std::string_view RoleName(RomChangeRole role)
{
    switch (role) {
    case RomChangeRole::Data:
        return "the new data";
    case RomChangeRole::Pointer:
        return "a pointer";
    case RomChangeRole::Freed:
        return "the freed space";
    }
    return {};
}

std::string Where(const RomChange& change)
{
    return std::string(RoleName(change.role)) + " at " + FormatRomOffset(change.offset);
}

std::string Sentence(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void RomChangeList::Add(RomChange change)
{
    // An empty change is dropped, so every change held covers at least one byte.
    if (!change.bytes.empty()) changes_.push_back(std::move(change));
}

std::optional<std::string> RomChangeList::Check(std::size_t romSize) const
{
    for (const RomChange& change : changes_) {
        if (change.offset < kRomHeaderBytes) return Sentence(Where(change) + " would change the header.");
        // The offset is compared first so that the subtraction cannot wrap, and no sum of offset
        // and length can overflow.
        if (change.offset > romSize || change.bytes.size() > romSize - change.offset)
            return Sentence(Where(change) + " would run past the end of the image.");
    }
    // Pointers are sorted instead of the changes, which keep the order they were added in.
    std::vector<const RomChange*> ordered;
    for (const RomChange& change : changes_) ordered.push_back(&change);
    std::sort(ordered.begin(), ordered.end(), [](const RomChange* a, const RomChange* b) { return a->offset < b->offset; });
    for (std::size_t k = 1; k < ordered.size(); ++k) {
        const RomChange& before = *ordered[k - 1];
        // Once sorted, comparing neighbours is enough. Eight bytes at 0x200 end at 0x208: a change
        // at 0x208 may follow, one at 0x204 is refused.
        if (before.offset + before.bytes.size() > ordered[k]->offset)
            return Sentence(Where(*ordered[k]) + " would change bytes of " + Where(before) + ".");
    }
    return std::nullopt;
}

std::vector<std::uint8_t> RomChangeList::AppliedTo(std::span<const std::uint8_t> rom) const
{
    std::vector<std::uint8_t> copy(rom.begin(), rom.end());
    for (const RomChange& change : changes_)
        std::copy(change.bytes.begin(), change.bytes.end(), copy.begin() + static_cast<std::ptrdiff_t>(change.offset));
    return copy;
}

}  // namespace quil
