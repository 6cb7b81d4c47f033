#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quil {

// Named byte blocks that stand in for a program's own resources, found by
// resource id and resource type.
class ResourceTable {
public:
    void Add(const std::string& id, const std::string& type, std::vector<std::uint8_t> bytes);
    // The block's bytes, empty when there is none.
    std::span<const std::uint8_t> Find(const std::string& id, const std::string& type) const;

private:
    std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>> blocks_;
};

}  // namespace quil
