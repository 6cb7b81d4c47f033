#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quil {

// quil render TILESET MAP -o OUT.png ...: the map as the palette view draws
// it, in the tile set's own colour table or the palettes given (a palette of
// at most 16 colours with :BANK fills that bank), written as a truecolour PNG.
// A tile set that is not indexed is drawn in its own pixels' colours.
// quil render PROJECT.quilproj -o OUT.png [--size WxH] [--layers LIST]: the
// screen the console shows of the project's scene; what of the project
// cannot be read is named on err and the rest is rendered.
int RunRender(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quil
