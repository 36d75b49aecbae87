// The artwork of pictures, loaded once from the embedded resources.
#pragma once

#include <QPixmap>
#include <string>

namespace platform::qt {

// The picture with a catalogue key; a null pixmap when there is no such resource.
QPixmap pixmapFor(const std::string& key);

}  // namespace platform::qt
