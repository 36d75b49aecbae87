#include "core/sensor_feed.h"

#include "numbers/numbers.h"
#include "rulebook/limits.h"

namespace core {

using numbers::numberText;

void SensorFeed::showShip(int i) {
  if (world.ShipDestroyed[i]) return;
  Form3.ELev.setText(numberText(world.ShipEnergy[i]));
  Form3.DLev.setText(numberText(world.ShipDamage[i]));
  Form3.showShipClass(world.ShipRace[i]);
  world.SensorTarget = static_cast<std::int16_t>(i);
  Form3.Image1.setPicture(Form1.FSA(i).picture());
}

void SensorFeed::showOwnShip() {
  Form3.ELev.setText(numberText(world.Energy));
  Form3.DLev.setText(numberText(world.Damage));
  Form3.ShipName.setText("Galaxy-class");
  Form3.Rasse.setText("");
  world.SensorTarget = SensorOwnShip;
  Form3.Image1.setPicture(Form1.EP8.picture());
}

void SensorFeed::showStarbase(int k) {
  Form3.ShipName.setText("Federation Starbase");
  Form3.Image1.setPicture(Form1.RB(k).picture());
}

void SensorFeed::clickPlanet() {
  Form1.Timer3.stop();
  Form3.Image1.setPicture(Form1.NoImage.picture());
}

void SensorFeed::pushShipReadouts(int i) {
  if (world.SensorTarget != i) return;
  Form3.ELev.setText(numberText(world.ShipEnergy[i]));
  Form3.DLev.setText(numberText(world.ShipDamage[i]));
}

void SensorFeed::pushShipDestroyed(int i) {
  if (world.SensorTarget != i) return;
  Form3.ELev.setText("0");
  Form3.DLev.setText(numberText(rulebook::kFullScale));
}

void SensorFeed::pushShipPicture(int i) {
  if (world.SensorTarget == i) Form3.Image1.setPicture(Form1.FSA(i).picture());
}

void SensorFeed::pushOwnShipReadouts() {
  if (world.SensorTarget != SensorOwnShip) return;
  Form3.ELev.setText(numberText(world.Energy));
  Form3.DLev.setText(numberText(world.Damage));
}

void SensorFeed::pushOwnShipPicture() {
  if (world.SensorTarget == SensorOwnShip) {
    Form3.Image1.setPicture(Form1.EP8.picture());
  }
}

}  // namespace core
