#include "YetAnotherModule.h"

#include <algorithm>

namespace quil {

namespace {

// Bytes per entry for a divisor; 0 for a divisor that names no mode.
std::int64_t EntryBytesOfDivisor(std::int16_t divisor)
{
    switch (divisor) {
    case 4: return 2;
    case 8: return 1;
    default: return 0;
    }
}

using Iterator = std::vector<std::uint8_t>::iterator;

// Rotates each row of the map so that the byte at newFirst starts the row.
void RotateEveryRow(Iterator map, std::int64_t rowBytes, std::int64_t height, std::int64_t newFirst)
{
    for (std::int64_t row = 0; row < height; ++row) {
        const Iterator start = map + row * rowBytes;
        std::rotate(start, start + newFirst, start + rowBytes);
    }
}

}  // namespace

void ShiftTileMap(std::vector<std::uint8_t>& bytes, std::int16_t direction, std::int32_t width,
                  std::int32_t height, std::int16_t divisor)
{
    const std::int64_t entryBytes = EntryBytesOfDivisor(divisor);
    if (entryBytes == 0 || width < 1 || height < 1) return;
    const std::int64_t rowBytes = width * entryBytes;
    const std::int64_t mapBytes = rowBytes * height;
    if (mapBytes > static_cast<std::int64_t>(bytes.size())) return;

    const Iterator map = bytes.begin();
    switch (direction) {
    case kShiftUp: std::rotate(map, map + rowBytes, map + mapBytes); break;
    case kShiftDown: std::rotate(map, map + (mapBytes - rowBytes), map + mapBytes); break;
    case kShiftRight: RotateEveryRow(map, rowBytes, height, rowBytes - entryBytes); break;
    case kShiftLeft: RotateEveryRow(map, rowBytes, height, entryBytes); break;
    default: break;
    }
}

}  // namespace quil
