#pragma once

#include <algorithm>

namespace quil {

struct CellPoint {
    int x = 0;
    int y = 0;

    bool operator==(const CellPoint&) const = default;
};

// A rectangle of map cells; empty when either side is not positive.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CellRect&) const = default;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
    bool contains(CellPoint cell) const
    {
        return cell.x >= x && cell.x < right() && cell.y >= y && cell.y < bottom();
    }

    // The rectangle whose opposite corners are the two cells, both inside.
    static CellRect Spanning(CellPoint a, CellPoint b)
    {
        const int left = std::min(a.x, b.x);
        const int top = std::min(a.y, b.y);
        return {left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1};
    }

    CellRect intersected(const CellRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        if (r <= left || b <= top)
            return {};
        return {left, top, r - left, b - top};
    }

    CellRect united(const CellRect& other) const
    {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

}  // namespace quil
