#pragma once
// Measures, for automation, whether every text on screen fits its field at other window sizes than
// the one open: the canvas is the same letterboxed picture at every size, only drawn at another
// scale, so each size is checked by fitting each text at that size's scale, with no redraw.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Application;

/// One line per text field, shown or not (a closed popup's too), that does not fit even shrunk, for each window size
/// (width, height): `overflow: PATH "SHOWN TEXT" language LL at WxH`. Empty when everything fits.
std::string DescribeOverflowingTexts(Application& app, const std::vector<Vec2>& windowSizes);

}  // namespace engine
