#include "FakeToolHost.h"
#include "tools/PencilTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace quil {
namespace {

using Cell = std::pair<int, int>;

// The cells the pointer crosses between two reported positions, by another
// method than the tool's: the position stepped along the longer axis, the
// other coordinate rounded. Every segment of the paths below is straight
// along an axis, a diagonal, or has an odd number of steps, so the exact
// line never passes half-way between two cells and rounding is unambiguous.
std::set<Cell> CrossedCells(const std::vector<Cell>& path)
{
    std::set<Cell> cells{path.front()};
    for (std::size_t s = 1; s < path.size(); ++s) {
        const auto [x0, y0] = path[s - 1];
        const auto [x1, y1] = path[s];
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
            cells.insert({static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
                          static_cast<int>(std::lround(y0 + (y1 - y0) * t))});
        }
    }
    return cells;
}

struct StrokePath {
    const char* name;
    std::vector<Cell> points;  // the press, then every reported move
};

// Paths over the 16 x 12 map that leave it over each edge and corner and
// come back elsewhere, in single long moves and in short steps.
const StrokePath kPaths[] = {
    {"out right, up, back in a row above", {{2, 7}, {20, 7}, {20, 3}, {5, 3}}},
    {"out right in steps, back in steps", {{9, 7}, {13, 7}, {17, 7}, {21, 7}, {21, 3}, {17, 3}, {13, 3}, {9, 3}}},
    {"out left, down, back in", {{10, 5}, {-4, 5}, {-4, 9}, {8, 9}}},
    {"out the top, across, back down", {{3, 4}, {3, -3}, {11, -3}, {11, 6}}},
    {"out the bottom, across, back up", {{4, 2}, {4, 15}, {12, 15}, {12, 8}}},
    {"out a corner on a diagonal, back on another", {{12, 8}, {19, 15}, {19, 2}, {14, 7}}},
    {"out the top right diagonally, in along the top", {{13, 2}, {18, -3}, {0, -3}, {5, 2}}},
    {"steep odd lines out left and back", {{2, 2}, {-7, 5}, {8, 10}}},
    {"a line that crosses the map from outside", {{1, 1}, {-3, 1}, {-3, -4}, {18, 11}}},
    {"out and straight back to the same cell", {{6, 6}, {6, -2}, {6, 6}}},
    {"a corner cell, out and in again there", {{15, 11}, {16, 12}, {16, 11}, {15, 11}}},
    {"within the map only", {{0, 0}, {15, 0}, {15, 11}, {0, 11}, {7, 4}}},
};

TEST(StrokePathsTest, AStrokePaintsExactlyTheCellsOfTheMapThePointerCrossed)
{
    for (const StrokePath& path : kPaths) {
        FakeToolHost host;
        PencilTool pencil;
        const CellRect bounds = host.map.bounds();
        const auto event = [&](Cell cell) {
            return ToolEvent{{cell.first, cell.second}, Tool::kLeft, false, bounds.contains({cell.first, cell.second})};
        };
        pencil.press(host, event(path.points.front()));
        for (std::size_t i = 1; i < path.points.size(); ++i)
            pencil.move(host, event(path.points[i]));
        pencil.release(host, event(path.points.back()));

        const std::set<Cell> crossed = CrossedCells(path.points);
        for (int y = 0; y < host.map.height(); ++y)
            for (int x = 0; x < host.map.width(); ++x)
                EXPECT_EQ(host.map.entryAt({x, y}) == 5, crossed.count({x, y}) == 1)
                    << path.name << ": cell (" << x << ", " << y << ")";
        EXPECT_EQ(host.strokes, 1) << path.name;
        for (const CellPoint cell : host.paintedAt)
            EXPECT_TRUE(bounds.contains(cell)) << path.name << ": only cells on the map are painted";
    }
}

}  // namespace
}  // namespace quil
