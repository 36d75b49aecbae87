// The startup screen's music: a short brass fanfare over a swelling pad.
#pragma once

#include "tools/artgen/wav_writer.h"

namespace artgen {

Sound openingFanfare();

}  // namespace artgen
