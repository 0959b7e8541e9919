// Screenshots drawn by SDL's software renderer linked into this program.
#pragma once

#include "app/headless/stage_screenshot.hpp"

namespace headless {

StagePictureMaker softwarePictures();

}  // namespace headless
