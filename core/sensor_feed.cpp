#include "core/sensor_feed.h"

#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {

using numbers::numberText;

void SensorFeed::showShip(int i) {
  if (ships_.ShipDestroyed[i]) return;
  sensorsWindow_.ELev.setText(numberText(ships_.ShipEnergy[i]));
  sensorsWindow_.DLev.setText(numberText(ships_.ShipDamage[i]));
  sensorsWindow_.showShipClass(ships_.ShipRace[i]);
  SensorTarget_ = static_cast<std::int16_t>(i);
  sensorsWindow_.Image1.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::showOwnShip() {
  sensorsWindow_.ELev.setText(numberText(player_.Energy));
  sensorsWindow_.DLev.setText(numberText(player_.Damage));
  sensorsWindow_.ShipName.setText("Galaxy-class");
  sensorsWindow_.Rasse.setText("");
  SensorTarget_ = SensorOwnShip;
  sensorsWindow_.Image1.setPicture(sprites_.playerSprite.picture());
}

void SensorFeed::showStarbase(int k) {
  sensorsWindow_.ShipName.setText("Federation Starbase");
  sensorsWindow_.Image1.setPicture(sprites_.starbaseSprites(k).picture());
}

void SensorFeed::clickPlanet() {
  sensorAreaTimer_.stop();
  sensorsWindow_.Image1.setPicture(sprites_.noImage.picture());
}

void SensorFeed::pushShipReadouts(int i) {
  if (SensorTarget_ != i) return;
  sensorsWindow_.ELev.setText(numberText(ships_.ShipEnergy[i]));
  sensorsWindow_.DLev.setText(numberText(ships_.ShipDamage[i]));
}

void SensorFeed::pushShipDestroyed(int i) {
  if (SensorTarget_ != i) return;
  sensorsWindow_.ELev.setText("0");
  sensorsWindow_.DLev.setText(numberText(rulebook::kFullScale));
}

void SensorFeed::pushShipPicture(int i) {
  if (SensorTarget_ == i) sensorsWindow_.Image1.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::pushOwnShipReadouts() {
  if (SensorTarget_ != SensorOwnShip) return;
  sensorsWindow_.ELev.setText(numberText(player_.Energy));
  sensorsWindow_.DLev.setText(numberText(player_.Damage));
}

void SensorFeed::pushOwnShipPicture() {
  if (SensorTarget_ == SensorOwnShip) {
    sensorsWindow_.Image1.setPicture(sprites_.playerSprite.picture());
  }
}

}  // namespace core
