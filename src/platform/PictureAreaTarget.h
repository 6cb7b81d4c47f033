#pragma once

#include "png/PictureTarget.h"

namespace quil {

class PictureArea;

// A picture area seen as a surface of the PNG loader.
class PictureAreaTarget : public PictureTarget {
public:
    explicit PictureAreaTarget(PictureArea& area);

    int width() const override;
    int height() const override;
    void resize(int width, int height) override;
    void clear() override;
    void commit() override;
    std::uint32_t* scanLine(int y) override;
    const std::uint32_t* scanLine(int y) const override;

private:
    PictureArea& area_;
};

}  // namespace quil
