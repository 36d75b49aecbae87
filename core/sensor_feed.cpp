/*
 * Fills the Sensors window from clicks on sprites and from pushes by the other rules. A click on a
 * ship, or on the player's own ship, shows its readouts and picture and records it in the shared
 * SensorTarget. A push compares its object with that value and leaves the window alone when they
 * differ. Pictures are read at the moment of the call, so a caller changes the sprite first and
 * pushes afterwards.
 */
#include "core/sensor_feed.h"

#include "rulebook/limits.h"

namespace core {

void SensorFeed::showShip(int i) {
  // A destroyed ship cannot be selected: the window keeps its content and its target.
  if (ships_.ShipDestroyed[i]) return;
  sensorsWindow_.showReadouts(ships_.ShipEnergy[i], ships_.ShipDamage[i]);
  sensorsWindow_.showShipClass(ships_.ShipRace[i]);
  SensorTarget_ = static_cast<std::int16_t>(i);
  sensorsWindow_.objectPicture.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::showOwnShip() {
  sensorsWindow_.showReadouts(player_.Energy, player_.Damage);
  sensorsWindow_.objectClass.setText("Galaxy-class");
  sensorsWindow_.objectRace.setText("");
  SensorTarget_ = SensorOwnShip;
  sensorsWindow_.objectPicture.setPicture(sprites_.playerSprite.picture());
}

void SensorFeed::showStarbase(int k) {
  sensorsWindow_.objectClass.setText("Federation Starbase");
  sensorsWindow_.objectPicture.setPicture(sprites_.starbaseSprites(k).picture());
}

void SensorFeed::clickPlanet() {
  sensorAreaTimer_.stop();
  sensorsWindow_.objectPicture.setPicture(sprites_.noImage.picture());
}

void SensorFeed::pushShipReadouts(int i) {
  if (SensorTarget_ != i) return;
  sensorsWindow_.showReadouts(ships_.ShipEnergy[i], ships_.ShipDamage[i]);
}

void SensorFeed::pushShipDestroyed(int i) {
  if (SensorTarget_ != i) return;
  // Fixed end values, because the stored energy may be below 0 or the damage above full scale.
  sensorsWindow_.showReadouts(0, rulebook::kFullScale);
}

void SensorFeed::pushShipPicture(int i) {
  if (SensorTarget_ == i)
    sensorsWindow_.objectPicture.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::pushOwnShipReadouts() {
  if (SensorTarget_ != SensorOwnShip) return;
  sensorsWindow_.showReadouts(player_.Energy, player_.Damage);
}

void SensorFeed::pushOwnShipPicture() {
  if (SensorTarget_ == SensorOwnShip) {
    sensorsWindow_.objectPicture.setPicture(sprites_.playerSprite.picture());
  }
}

}  // namespace core
