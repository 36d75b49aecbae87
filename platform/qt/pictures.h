// The artwork of pictures, loaded once from the resources the program embeds: the picture of a
// key is ":/pictures/<key>.png", and drawn at twice its size ":/pictures/<key>@2x.png".
#pragma once

#include <QPixmap>
#include <string>

namespace platform::qt {

// The picture with a catalogue key, for a device of a pixel ratio: above 1 the source drawn at
// twice the size, with a ratio of 2, so that it stays sharp; a null pixmap when there is no
// such resource. The larger sources are loaded only where a screen asks for them. Each is
// loaded at its first use and kept.
const QPixmap& pixmapFor(const std::string& key, qreal devicePixelRatio = 1);

// Lets go of the loaded picture of a key, at every pixel ratio: a picture only a closed window
// showed, as the startup screen's, need not stay in memory. A later use loads it again.
void forgetPicture(const std::string& key);

}  // namespace platform::qt
