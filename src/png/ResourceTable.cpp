/*
 * Stores byte blocks in a map under id and type together; adding an existing pair again replaces
 * its block.
 */
#include "png/ResourceTable.h"

namespace quil {

void ResourceTable::Add(const std::string& id, const std::string& type, std::vector<std::uint8_t> bytes) {
    blocks_[{id, type}] = std::move(bytes);
}

// The span points into the stored block and dangles once that block is replaced.
std::span<const std::uint8_t> ResourceTable::Find(const std::string& id, const std::string& type) const {
    const auto found = blocks_.find({id, type});
    if (found == blocks_.end()) return {};
    return found->second;
}

}  // namespace quil
