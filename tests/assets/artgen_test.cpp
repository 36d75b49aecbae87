// The artwork generator's own pieces: colour reduction, the WAV writer, picture dispatch by key
// and reproducible output.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>

#include "assets/picture_catalog.h"
#include "tests/assets/wav_reader.h"
#include "tools/artgen/game_sounds.h"
#include "tools/artgen/picture_renderer.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/wav_writer.h"

namespace {

// A picture with `count` different colours in vertical stripes, two pixels each.
QImage stripes(int count) {
  QImage image(2 * count, 4, QImage::Format_RGB32);
  for (int x = 0; x < image.width(); ++x) {
    const int i = x / 2;
    for (int y = 0; y < image.height(); ++y) {
      // 37 is odd, so the red value alone differs between stripes whose numbers are less than 256
      // apart. Stripe 1 is (37, 91, 73); stripe 7 has red 259 % 256 = 3.
      image.setPixel(x, y, qRgb((i * 37) % 256, (i * 91) % 256, (i * 53 + 20) % 256));
    }
  }
  return image;
}

// Counts the colours that pixels use, not the entries of a palette, so unused palette entries do
// not matter to the limit checks.
QSet<QRgb> coloursOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) colours.insert(rgb.pixel(x, y));
  }
  return colours;
}

TEST(Quantize, KeepsWithinTheColourLimit) {
  const struct {
    int colours;
    int limit;
    artgen::Dither dither;
  } cases[] = {{40, 16, artgen::Dither::None},
               {40, 16, artgen::Dither::FloydSteinberg},
               {300, 256, artgen::Dither::FloydSteinberg},
               {3, 1, artgen::Dither::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.colours) + " colours into " + std::to_string(c.limit));
    const QImage source = stripes(c.colours);
    const QImage reduced = artgen::quantize(source, c.limit, c.dither);
    EXPECT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_EQ(reduced.size(), source.size());
    EXPECT_LE(coloursOf(reduced).size(), c.limit);
    // The lower bound is 2 for the limits 16 and 256, so a reduction to one flat colour fails. For
    // limit 1 it is 1 - 1 = 0.
    EXPECT_GE(coloursOf(reduced).size(), std::min(c.limit, 2) - (c.limit == 1 ? 1 : 0));
  }
}

TEST(Quantize, LeavesAPictureWithFewColoursUnchanged) {
  const QImage source = stripes(12);
  const QImage reduced = artgen::quantize(source, 16, artgen::Dither::FloydSteinberg);
  // Images of different formats do not compare equal, so the indexed result goes back to RGB32
  // first.
  EXPECT_EQ(reduced.convertToFormat(QImage::Format_RGB32), source);
}

TEST(Quantize, MapsEachPixelToANearbyColour) {
  // Two tight clusters of colour: each pixel must land on its own cluster's colour.
  QImage source(8, 1, QImage::Format_RGB32);
  for (int x = 0; x < 4; ++x) source.setPixel(x, 0, qRgb(250 - x, 10, 10));
  for (int x = 4; x < 8; ++x) source.setPixel(x, 0, qRgb(10, 10, 200 + x));
  const QImage reduced =
      artgen::quantize(source, 2, artgen::Dither::None).convertToFormat(QImage::Format_RGB32);
  for (int x = 0; x < 8; ++x) {
    const QRgb p = reduced.pixel(x, 0);
    // Only the cluster is checked, not the exact shade: the reds run from 250 down to 247 and the
    // blues from 204 up to 207.
    EXPECT_EQ(qRed(p) > qBlue(p), x < 4) << "pixel " << x;
  }
}

// Returns the bytes of the written file, which outlive the temporary folder. The checks are EXPECT
// because gtest's ASSERT macros return without a value, which a function with a result cannot do.
QByteArray writtenWav(const artgen::Sound& sound) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sound.wav");
  EXPECT_TRUE(artgen::writeWav(path, sound));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(WavWriter, WritesPcmThatReadsBack) {
  artgen::Sound sound;
  sound.sampleRate = 22050;
  sound.channels = 2;
  // Eight values in two channels make four frames. Full scale is 32767 both ways: 0.5 gives
  // 16383.5, rounded to 16384, and 0.25 gives 8191.75, rounded to 8192.
  sound.samples = {0.0, 0.5, -0.5, 1.0, -1.0, 1.7, -3.0, 0.25};
  std::string error;
  const auto wave = assets_test::readPcmWave(writtenWav(sound), error);
  ASSERT_TRUE(wave.has_value()) << error;
  EXPECT_EQ(wave->formatTag, 1);
  EXPECT_EQ(wave->channels, 2);
  EXPECT_EQ(wave->sampleRate, 22050);
  EXPECT_EQ(wave->bitsPerSample, 16);
  // Out-of-range values are clamped to full scale rather than wrapping round.
  const std::vector<short> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 8192};
  EXPECT_EQ(wave->samples, expected);
}

TEST(WavWriter, FailsForAnUnwritablePath) {
  EXPECT_FALSE(artgen::writeWav("/nonexistent-folder/sound.wav", artgen::Sound{}));
}

// The reader the sound checks rely on must itself notice broken files.
TEST(WavReader, RejectsBrokenFiles) {
  artgen::Sound sound;
  sound.samples = {0.1, 0.2, 0.3, 0.4};
  // Each case below spoils a copy of this well-formed file. The truncated one loses its last two
  // bytes while its RIFF size still counts them.
  const QByteArray good = writtenWav(sound);
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"wrong magic", QByteArray(good).replace(0, 4, "RIFX")},
      {"truncated data", good.left(good.size() - 2)},
      {"odd data size",
       [&] {
         // The four samples take 8 bytes. A size of 7 still lies inside the file and leaves the
         // RIFF size right, so it is the whole-frame check that must reject it.
         QByteArray b = good;
         b[40] = 7;  // data chunk size, low byte
         return b;
       }()},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(assets_test::readPcmWave(c.bytes, error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PictureRenderer, RejectsKeysItHasNoDrawingFor) {
  // The numbered keys lie one past the end of their families, such as FS8 after FS7, and EPx has a
  // known prefix without a number.
  for (const char* key : {"PTyp13", "FS8", "Expl5", "Explosion3", "Torp2", "EPx", "nothing"}) {
    const assets::PictureEntry entry{key, 150, 150};
    EXPECT_THROW(artgen::renderPicture(entry), std::exception) << key;
  }
}

// Randomness comes from fixed seeds only, so drawing or synthesizing twice gives the same result.
TEST(Reproducibility, SameOutputEveryRun) {
  for (const char* key : {"FS1", "PTyp0", "Expl3", "Explosion1", "startup"}) {
    const assets::PictureEntry* entry = assets::findPicture(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(artgen::renderPicture(*entry), artgen::renderPicture(*entry)) << key;
  }
  for (const artgen::GameSound& sound : artgen::gameSounds()) {
    EXPECT_EQ(sound.synthesize().samples, sound.synthesize().samples)
        << platform::soundFile(sound.sound).fileName;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The startup picture is lettered, and fonts need a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication chooses its platform plugin while it is constructed, so the variable must be
  // set before this line. It also takes Qt's own options out of argv before gtest parses the rest.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
