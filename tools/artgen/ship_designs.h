// Top-down drawings of each race's ship. Each draws with the nose toward -y, in a frame where the
// ship fits inside the unit circle around the origin, which is where it turns.
#pragma once

#include <QPainter>
#include <string_view>

namespace artgen {

using ShipDrawing = void (*)(QPainter&);

// The drawing for a ship picture set ("FS", "Cardi", "kling", "Romu", "EP"), or nullptr.
ShipDrawing shipDrawingFor(std::string_view set);

}  // namespace artgen
