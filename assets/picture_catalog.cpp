/*
 * Keeps the pictures' keys and sizes in one compile-time array, which callers can walk whole or
 * search by key. Both functions hand out views into that array rather than copies, so what they
 * return stays valid for the whole run and is never freed by the caller.
 */
#include "assets/picture_catalog.h"

#include <array>

namespace assets {
namespace {

// The array's length is deduced from its rows, so a new picture needs only a new row. Each size is
// a multiple of 15 twips and so a whole number of pixels: FS0 at 375 is 25 pixels wide, and
// startup at 9600 by 7200 is 640 by 480.
constexpr std::array kCatalog = {
    // Ferengi
    PictureEntry{"FS0", 375, 375},
    PictureEntry{"FS1", 375, 375},
    PictureEntry{"FS2", 375, 375},
    PictureEntry{"FS3", 375, 375},
    PictureEntry{"FS4", 375, 375},
    PictureEntry{"FS5", 375, 375},
    PictureEntry{"FS6", 375, 375},
    PictureEntry{"FS7", 375, 375},
    // Cardassians
    PictureEntry{"Cardi0", 405, 405},
    PictureEntry{"Cardi1", 405, 405},
    PictureEntry{"Cardi2", 405, 405},
    PictureEntry{"Cardi3", 405, 405},
    PictureEntry{"Cardi4", 405, 405},
    PictureEntry{"Cardi5", 405, 405},
    PictureEntry{"Cardi6", 405, 405},
    PictureEntry{"Cardi7", 405, 405},
    // Klingons
    PictureEntry{"kling0", 360, 360},
    PictureEntry{"kling1", 360, 360},
    PictureEntry{"kling2", 360, 360},
    PictureEntry{"kling3", 360, 360},
    PictureEntry{"kling4", 360, 360},
    PictureEntry{"kling5", 360, 360},
    PictureEntry{"kling6", 360, 360},
    PictureEntry{"kling7", 360, 360},
    // Romulans
    PictureEntry{"Romu0", 540, 540},
    PictureEntry{"Romu1", 540, 540},
    PictureEntry{"Romu2", 540, 540},
    PictureEntry{"Romu3", 540, 540},
    PictureEntry{"Romu4", 540, 540},
    PictureEntry{"Romu5", 540, 540},
    PictureEntry{"Romu6", 540, 540},
    PictureEntry{"Romu7", 540, 540},
    // Federation: the player's ship and Federation ships
    PictureEntry{"EP0", 465, 465},
    PictureEntry{"EP1", 465, 465},
    PictureEntry{"EP2", 465, 465},
    PictureEntry{"EP3", 465, 465},
    PictureEntry{"EP4", 465, 465},
    PictureEntry{"EP5", 465, 465},
    PictureEntry{"EP6", 465, 465},
    PictureEntry{"EP7", 465, 465},
    // Planets
    PictureEntry{"PTyp0", 1875, 1890},
    PictureEntry{"PTyp1", 1665, 1665},
    PictureEntry{"PTyp2", 1815, 1860},
    PictureEntry{"PTyp3", 1560, 1545},
    PictureEntry{"PTyp4", 1755, 1680},
    PictureEntry{"PTyp5", 1635, 1605},
    PictureEntry{"PTyp6", 1365, 1380},
    PictureEntry{"PTyp7", 1305, 1245},
    PictureEntry{"PTyp8", 1620, 1590},
    PictureEntry{"PTyp9", 1410, 1395},
    PictureEntry{"PTyp10", 1365, 1380},
    PictureEntry{"PTyp11", 1455, 1425},
    PictureEntry{"PTyp12", 1905, 1830},
    // Starbase
    PictureEntry{"RB", 765, 690},
    // Ship explosion frames
    PictureEntry{"Expl0", 540, 540},
    PictureEntry{"Expl1", 540, 540},
    PictureEntry{"Expl2", 540, 540},
    PictureEntry{"Expl3", 540, 540},
    PictureEntry{"Expl4", 540, 540},
    // Phaser hit frames and torpedoes
    PictureEntry{"Explosion0", 150, 150},
    PictureEntry{"Explosion1", 150, 150},
    PictureEntry{"Explosion2", 150, 150},
    PictureEntry{"Torp0", 150, 150},
    PictureEntry{"Torp1", 150, 150},
    // The main window's icon and the startup screen's background
    PictureEntry{"icon", 480, 480},
    PictureEntry{"startup", 9600, 7200},
};

}  // namespace

std::span<const PictureEntry> pictureCatalog() {
  return kCatalog;
}

// Walks the rows in order and compares keys exactly, upper and lower case distinct: "FS0" is
// found, "fs0" is not. Were a key listed twice, the first row would win. Callers must test for
// nullptr before reading a size, as pictureFor does.
const PictureEntry* findPicture(std::string_view key) {
  for (const PictureEntry& entry : kCatalog) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace assets
