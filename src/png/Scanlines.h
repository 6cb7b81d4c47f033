#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "png/PngGeometry.h"
#include "png/PngHeader.h"
#include "png/ReconstructedRows.h"

namespace quil {

// Undoes one row filter in place. `previous` is the reconstructed row above
// (all zero for a first row); `step` is the FilterStep. Filter types other
// than 1 to 4 leave the row as it is.
void UnfilterRow(std::uint8_t* row, std::uint8_t filterType, const std::uint8_t* previous, std::size_t length,
                 std::size_t step);

// Reconstructs a non-interlaced image in place. `data` must hold at least
// FilteredDataSize(header) bytes; rows keep their place behind their filter byte.
ReconstructedRows Unfilter(ByteBuffer&& data, const PngHeader& header);

// Reconstructs an Adam7 image into full rows of Width x b bytes, b = 1 below
// 8 bits per pixel (one value per byte), else whole bytes per pixel. `data`
// must hold at least FilteredDataSize(header) bytes; it is unfiltered in place.
// The passes together cover every pixel, so the rows need no clearing.
ReconstructedRows Deinterlace(ByteBuffer& data, const PngHeader& header);

// Writes the `pixelCount` pixels of one reconstructed pass row (already one
// value per byte when bytesPerPixel is 1 and the depth is below 8) into row
// `imageRow` of an image `imageWidth` pixels wide.
void PlacePassRow(std::uint8_t* image, std::size_t imageWidth, std::size_t bytesPerPixel, const std::uint8_t* row,
                  const Adam7Pass& pass, std::size_t imageRow, std::size_t pixelCount);

// 1-, 2- or 4-bit samples to one byte each, leftmost pixel first (from the
// high bits), `count` values written to `out`.
void ExpandSubBytePixels(const std::uint8_t* row, std::int32_t bitDepth, std::size_t count, std::uint8_t* out);

}  // namespace quil
