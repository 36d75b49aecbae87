/*
 * Turns keys and speed panel events into changes of the player's heading, speed and position.
 * KeyDown handles one key and then renews the ship's picture; thrust moves the ship, draws the
 * energy and lets the other ships take a step. Speed changes end in setSpeed, which keeps the
 * hidden copy and the readout in line with the stored speed.
 */
#include "core/helm.h"

#include <algorithm>
#include <cmath>

#include "core/flag_text.h"
#include "core/player_status.h"
#include "core/sensor_feed.h"
#include "core/ship_picture.h"
#include "core/ship_step.h"
#include "core/view_refresh.h"
#include "core/weapons.h"
#include "numbers/numbers.h"
#include "platform/keys.h"
#include "rulebook/limits.h"

namespace core {
namespace {

namespace keys = platform::keys;
namespace modifiers = platform::modifiers;
using numbers::numberText;

constexpr int kImpulseStep = 10;
constexpr int kImpulseMax = 100;
constexpr int kWarp10 = 1000;
// The warp slider counts in warp factors; Speed in hundreds per factor.
constexpr int kSpeedPerWarp = 100;

}  // namespace

void Helm::KeyDown(int keyCode, int shift) {
  // The timed ship step waits while a thrust key is handled, and counts afresh after it.
  const bool holdsTimer = keyCode == keys::kUp || (keyCode == keys::kDown && shift == 0);
  if (holdsTimer) parts_.shipStepTimer.stop();
  // The modifier state must match exactly, so Ctrl and Shift held together steer neither
  // crosshair.
  if (shift == modifiers::kCtrl) weapons_.steerPhaser(keyCode);
  if (shift == modifiers::kShift) weapons_.steerTorpedo(keyCode);
  if (shift == 0) {
    switch (keyCode) {
      case keys::kLeft:
        // Headings run from 0 to 7 and wrap: left from 0 gives 7, and right from 7 gives 0.
        player_.Heading = static_cast<std::int16_t>(rulebook::wrappedHeading(player_.Heading - 1));
        break;
      case keys::kRight:
        player_.Heading = static_cast<std::int16_t>(rulebook::wrappedHeading(player_.Heading + 1));
        break;
      case keys::kUp:
        thrust(+1);
        break;
      case keys::kDown:
        thrust(-1);
        break;
      case keys::kPadPlus:
        // Clamped to the impulse limit: 95 becomes 100, not 105.
        setSpeed(std::min(player_.Speed + kImpulseStep, kImpulseMax));
        break;
      case keys::kPadMinus:
        setSpeed(std::max(player_.Speed - kImpulseStep, 0));
        break;
      case keys::kF1:
        setSpeed(kWarp10);
        break;
      default:
        break;
    }
  }
  parts_.playerSprite.setPicture(ShipPicture(parts_.shipPictureSets, kFederation, player_.Heading));
  sensors_.pushOwnShipPicture();
  if (holdsTimer) parts_.shipStepTimer.start();
}

// A step covers twice the speed in distance. At speed 50 and angle 0, d is 100, so a forward step
// lowers PlayerY by 100, leaves PlayerX alone and costs 0.5 energy.
void Helm::thrust(int direction) {
  const double a = numbers::headingAngle(player_.Heading);
  const double d = 2.0 * player_.Speed;
  const double dy = direction * d * std::cos(a);
  const double dx = direction * d * std::sin(a);
  platform::DrawingArea& chart = parts_.chart;
  // The old chart point is painted over in black before the position changes; afterwards its place
  // could no longer be computed.
  chart.plot(view_.chartX(player_.PlayerX), view_.chartY(player_.PlayerY),
             platform::colors::kBlack);
  // The cost is taken in single precision.
  status_.drawEnergy(static_cast<double>(static_cast<float>(player_.Speed) / 100.0f));
  // The stars shift opposite to the ship's own change of position, which makes the ship appear to
  // move.
  view_.YMovStars(dy);
  view_.XMovStars(-dx);
  player_.PlayerY -= dy;
  player_.PlayerX += dx;
  chart.plot(view_.chartX(player_.PlayerX), view_.chartY(player_.PlayerY),
             platform::colors::kWhite);
  // The same step the timer runs, which is why KeyDown holds that timer meanwhile.
  ships_.step();
}

void Helm::setSpeed(int speed) {
  player_.Speed = static_cast<std::int16_t>(speed);
  parts_.speedCopy.setText(numberText(player_.Speed));
  showSpeed();
}

void Helm::showSpeed() {
  std::string text = "Speed";
  text += ": ";
  const double s = player_.Speed;
  // Speed 250 reads as Warp 2.5 and speed 50 as 5 Impuls; exactly 100 already counts as Warp 1.
  if (s == 0) {
    text += "0";
  } else if (s >= 100) {
    text += "Warp ";
    text += numbers::signedFieldText(s / 100);
  } else {
    text += numbers::signedFieldText(s / 10);
    text += " Impuls";
  }
  parts_.speedReadout.setText(text);
}

void Helm::impulseChanged() {
  sliderChanged(parts_.impulseOption, parts_.impulseSlider.value());
}

void Helm::warpChanged() {
  sliderChanged(parts_.warpOption, kSpeedPerWarp * parts_.warpSlider.value());
}

void Helm::sliderChanged(platform::OptionButton& option, int speed) {
  option.setSelected(true);
  // Without auto-activate, moving a slider only selects its option, and the speed waits for the
  // Activate button. With it, a warp slider at 3 sets speed 300 at once and the keys go back to
  // the view.
  if (AutoActivate_) {
    player_.Speed = static_cast<std::int16_t>(speed);
    parts_.view.setFocus();
  }
  // The readout shows the speed in force, changed or not.
  setSpeed(player_.Speed);
}

void Helm::activate() {
  setSpeed(parts_.impulseOption.selected() ? parts_.impulseSlider.value()
                                           : kSpeedPerWarp * parts_.warpSlider.value());
  parts_.view.setFocus();
}

void Helm::autoActivateClicked() {
  AutoActivate_ = parts_.autoActivateBox.checked();
  const rulebook::SettingsEntry& entry = rulebook::kAutoActivateSetting;
  platform_.writeSetting(entry.application, entry.section, entry.key, flagText(AutoActivate_));
}

}  // namespace core
