// Blast and weapon pictures: the five-frame ship explosion, the phaser hit frames and the
// torpedoes.
#pragma once

#include <QImage>
#include <QSize>

#include "rulebook/limits.h"

namespace artgen {

using rulebook::kExplosionFrames;
constexpr int kPhaserHitFrames = 3;
constexpr int kTorpedoFrames = 2;
// The small sprites keep to a 16-colour palette.
constexpr int kSpriteColours = 16;

// Frame 0 flashes, 1 grows, 2 and 3 burn with flying debris, 4 fades to smoke.
QImage renderExplosion(int frame, QSize size);

// Sparks where a phaser strikes: a flash, a burst, dying embers.
QImage renderPhaserHit(int frame, QSize size);

// A glowing photon torpedo; the second frame is its pulse, brighter and with longer spikes.
QImage renderTorpedo(int frame, QSize size);

}  // namespace artgen
