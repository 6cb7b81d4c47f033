#pragma once

#include <cstdint>

namespace quil {

// A step of the history that changed one layer's map, by the layer's number
// and the step's number: what tells which maps have unsaved changes.
class LayerMapChange {
public:
    virtual ~LayerMapChange() = default;

    virtual int layerId() const = 0;
    virtual std::uint64_t serial() const = 0;
};

}  // namespace quil
