// The artwork of pictures, loaded once from the game's files: the picture of a key is
// pictures/<key>.png in the game's data directory, and drawn at twice its size
// pictures/<key>@2x.png. Read from files rather than built into the program, a picture's
// encoded bytes leave memory once it is decoded.
#pragma once

#include <QPixmap>
#include <string>

namespace platform::qt {

// The picture with a catalogue key, for a device of a pixel ratio: above 1 the source drawn at
// twice the size, with a ratio of 2, so that it stays sharp; a null pixmap when there is no
// such file. The larger sources are loaded only where a screen asks for them. Each is
// loaded at its first use and kept.
const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio = 1);

// Lets go of the loaded picture of a key, at every pixel ratio: a picture only a closed window
// showed, as the startup screen's, need not stay in memory. A later use loads it again.
void forgetPicture(const std::string& key);

}  // namespace platform::qt
