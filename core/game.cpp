#include "core/game.h"

#include "core/numbers.h"
#include "screens/layout.h"

namespace core {
namespace {

// The Pause sound, played from the program's own directory.
constexpr const char* kPauseSound = "tea, earl Gray, Hot.wav";

}  // namespace

Game::Game(platform::Platform& host) : platform(host), Startup(host), Form1(host), Form3(host) {
  wireHandlers();
}

void Game::wireHandlers() {
  Form1.onLoad = [this] { setup(); };
  Form1.onUnload = [this] { exit(); };
  Form1.Command5.onClick = [this] { pause(); };
  // The ship step of the other ships ends with the view refresh.
  Form1.Timer2.onTick = [this] { ZRedraw(); };
  Form1.Timer5.onTick = [this] { statusRefresh(); };
  Form1.Label1.onChange = [this] { showSpeed(); };
  Form1.Label6.onChange = [this] { setEnergyFromLabel(); };
  Form1.Label7.onChange = [this] { setDamageFromLabel(); };
  Form1.VScroll1.onChange = [this] {
    world.ChartScale = static_cast<std::int16_t>(Form1.VScroll1.value());
    Form1.Picture2.clear();
    ZRedraw();
  };
  Form1.VScroll1.onScroll = [this] { ZRedraw(); };
  Form1.redraw = [this] { ZRedraw(); };
  Form1.about = [this] { Startup.about(); };
  Form1.EP8.onClick = [this] { showOwnShip(); };
  Form1.RB1.onClick = [this] { showStarbase(1); };
}

void Game::Main() {
  Startup.show();
  platform.yield();
  Form1.load();
  platform.yield();
  Form3.load();
  platform.yield();
  Startup.unload();
  Form1.show();
  Form3.show();
}

void Game::pause() {
  platform.playSound(platform.programDirectory() + kPauseSound, true);
  platform.messageBox("Pause", "Quorvane");
}

void Game::exit() {
  platform.playSound("", false);
  platform.endProgram();
}

platform::Picture Game::ShipPicture(int race, int heading) const {
  switch (race) {
    case kFerengi:
      return Form1.FS.picture(heading);
    case kCardassians:
      return Form1.Cardi.picture(heading);
    case kKlingons:
      return Form1.kling.picture(heading);
    case kRomulans:
      return Form1.Romu.picture(heading);
    case kFederation:
      return Form1.EP.picture(heading);
    default:
      return {};
  }
}

void Game::statusRefresh() {
  Form1.Label6.setText(numberText(world.Energy));
  Form1.Label7.setText(numberText(world.Damage));
  pushOwnShipReadouts();
  platform.yield();
}

void Game::setEnergyFromLabel() {
  double v = textNumber(Form1.Label6.text());
  if (v > screens::kFullScale) {
    // The setter runs again for the limit first; this run goes on with the limit.
    Form1.Label6.setText("2000");
    v = screens::kFullScale;
  }
  Form1.Label5.setText(Form1.Label6.text());
  Form1.Shape2.setWidth(Form1.Shape1.width() * v / screens::kFullScale);
  Form1.Label5.setLeft(Form1.Shape2.left() + Form1.Shape2.width() - Form1.Label5.width() - 20);
  world.Energy = v;
  Form1.Shape6.setLeft(Form1.Picture5.width() * world.Energy / 500);
}

void Game::setDamageFromLabel() {
  double v = textNumber(Form1.Label7.text());
  if (v < 0) {
    Form1.Label7.setText("0");
    v = 0;
  }
  Form1.Label3.setText(Form1.Label7.text());
  Form1.Shape4.setWidth(Form1.Shape3.width() * v / screens::kFullScale);
  Form1.Label3.setLeft(Form1.Shape4.left() + Form1.Shape4.width() - Form1.Label3.width() - 20);
  world.Damage = v;
}

void Game::showSpeed() {
  std::string text = "Speed";
  text += ": ";
  const double s = textNumber(Form1.Label1.text());
  if (s == 0) {
    text += "0";
  } else if (s >= 100) {
    text += "Warp ";
    text += signedFieldText(s / 100);
  } else {
    text += signedFieldText(s / 10);
    text += " Impuls";
  }
  Form1.Label4.setText(text);
}

void Game::HostileReaction(int) {
  // The other ships' slowing, jitter and opening fire come with their behaviour.
}

void Game::CeaseFire(int i) {
  if (!world.ShipFiring[i]) return;
  world.ShipFiring[i] = false;
  Form1.FerengiFire.unload(i);
}

}  // namespace core
