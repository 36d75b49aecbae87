#include "core/sensor_feed.h"

#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {

using numbers::numberText;

void SensorFeed::showShip(int i) {
  if (ships_.ShipDestroyed[i]) return;
  Form3_.ELev.setText(numberText(ships_.ShipEnergy[i]));
  Form3_.DLev.setText(numberText(ships_.ShipDamage[i]));
  Form3_.showShipClass(ships_.ShipRace[i]);
  SensorTarget_ = static_cast<std::int16_t>(i);
  Form3_.Image1.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::showOwnShip() {
  Form3_.ELev.setText(numberText(player_.Energy));
  Form3_.DLev.setText(numberText(player_.Damage));
  Form3_.ShipName.setText("Galaxy-class");
  Form3_.Rasse.setText("");
  SensorTarget_ = SensorOwnShip;
  Form3_.Image1.setPicture(sprites_.playerSprite.picture());
}

void SensorFeed::showStarbase(int k) {
  Form3_.ShipName.setText("Federation Starbase");
  Form3_.Image1.setPicture(sprites_.starbaseSprites(k).picture());
}

void SensorFeed::clickPlanet() {
  sensorAreaTimer_.stop();
  Form3_.Image1.setPicture(sprites_.noImage.picture());
}

void SensorFeed::pushShipReadouts(int i) {
  if (SensorTarget_ != i) return;
  Form3_.ELev.setText(numberText(ships_.ShipEnergy[i]));
  Form3_.DLev.setText(numberText(ships_.ShipDamage[i]));
}

void SensorFeed::pushShipDestroyed(int i) {
  if (SensorTarget_ != i) return;
  Form3_.ELev.setText("0");
  Form3_.DLev.setText(numberText(rulebook::kFullScale));
}

void SensorFeed::pushShipPicture(int i) {
  if (SensorTarget_ == i) Form3_.Image1.setPicture(sprites_.shipSprites(i).picture());
}

void SensorFeed::pushOwnShipReadouts() {
  if (SensorTarget_ != SensorOwnShip) return;
  Form3_.ELev.setText(numberText(player_.Energy));
  Form3_.DLev.setText(numberText(player_.Damage));
}

void SensorFeed::pushOwnShipPicture() {
  if (SensorTarget_ == SensorOwnShip) {
    Form3_.Image1.setPicture(sprites_.playerSprite.picture());
  }
}

}  // namespace core
