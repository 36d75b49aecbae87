// The shipped pictures and sounds: every picture embedded at its size and within its palette,
// the ships turned the right way, the startup screen light behind its blue texts, and every
// sound a clean, well-formed PCM file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/picture_catalog.h"
#include "platform/qt/wav_info.h"
#include "platform/sound.h"
#include "rulebook/races.h"
#include "tests/assets/wav_reader.h"

namespace {

// One expected picture. The same list serves the comparison with the catalogue and, as test
// parameters, the loading of each file.
struct PictureSize {
  std::string key;
  int width;
  int height;
};

// Every picture and its size in pixels, written out here independently of the catalogue.
std::vector<PictureSize> expectedPictures() {
  struct Family {
    const char* prefix;
    int count;  // pictures numbered prefix0..prefix(count-1); 0 for a single picture
    int width;
    int height;
  };
  // The planets are listed singly because each has its own size, while a counted family shares
  // one. FS with count 8 stands for FS0 to FS7; the whole table expands to 66 pictures.
  const Family families[] = {
      {"FS", 8, 25, 25},      {"Cardi", 8, 27, 27},   {"kling", 8, 24, 24},
      {"Romu", 8, 36, 36},    {"EP", 8, 31, 31},      {"PTyp0", 0, 125, 126},
      {"PTyp1", 0, 111, 111}, {"PTyp2", 0, 121, 124}, {"PTyp3", 0, 104, 103},
      {"PTyp4", 0, 117, 112}, {"PTyp5", 0, 109, 107}, {"PTyp6", 0, 91, 92},
      {"PTyp7", 0, 87, 83},   {"PTyp8", 0, 108, 106}, {"PTyp9", 0, 94, 93},
      {"PTyp10", 0, 91, 92},  {"PTyp11", 0, 97, 95},  {"PTyp12", 0, 127, 122},
      {"RB", 0, 51, 46},      {"Expl", 5, 36, 36},    {"Explosion", 3, 10, 10},
      {"Torp", 2, 10, 10},    {"icon", 0, 32, 32},    {"startup", 0, 640, 480},
  };
  std::vector<PictureSize> pictures;
  for (const Family& family : families) {
    if (family.count == 0) pictures.push_back({family.prefix, family.width, family.height});
    // A count of 0 skips this loop, so a single picture is added once, under its bare prefix.
    for (int i = 0; i < family.count; ++i) {
      pictures.push_back({family.prefix + std::to_string(i), family.width, family.height});
    }
  }
  return pictures;
}

QString picturePath(const std::string& key) {
  return QString::fromStdString(std::string(QUORVANE_PICTURES_DIR) + "/" + key + ".png");
}

// A file that cannot be loaded gives a null image, which stays null through the conversion, so
// callers can test isNull(). RGB32 gives pixels an opaque alpha, so comparing or counting them
// depends on colour alone.
QImage loadPicture(const std::string& key) {
  return QImage(picturePath(key)).convertToFormat(QImage::Format_RGB32);
}

int distinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

// Average difference per colour channel, 0 for identical pictures, up to 255.
double meanDifference(const QImage& a, const QImage& b) {
  // The loops run over the size of `a`, so `b` must be at least as large. A difference of 30 in
  // one channel of every pixel gives a mean of 10. For an empty `a` the result is 0 / 0, a NaN,
  // which fails the less-than checks made on it.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// Positive angles turn clockwise because the y axis of an image points down. Quarter turns only
// move whole pixels, and the eight-picture sets in the table above are square, so the turned image
// keeps the size that meanDifference needs.
QImage rotatedClockwise(const QImage& image, int degrees) {
  return image.transformed(QTransform().rotate(degrees)).convertToFormat(QImage::Format_RGB32);
}

TEST(PictureCatalog, ListsExactlyTheExpectedPicturesAtTheirSizes) {
  std::map<std::string, std::pair<int, int>> expected;
  for (const PictureSize& p : expectedPictures()) expected[p.key] = {p.width, p.height};
  std::map<std::string, std::pair<int, int>> catalogued;
  for (const assets::PictureEntry& entry : assets::pictureCatalog()) {
    SCOPED_TRACE(std::string(entry.key));
    // The division below drops any remainder, so a width one twip too large would still give the
    // expected pixel count. These two checks catch that.
    EXPECT_EQ(entry.widthTwips % assets::kTwipsPerPixel, 0);
    EXPECT_EQ(entry.heightTwips % assets::kTwipsPerPixel, 0);
    catalogued[std::string(entry.key)] = {entry.widthTwips / assets::kTwipsPerPixel,
                                          entry.heightTwips / assets::kTwipsPerPixel};
  }
  EXPECT_EQ(catalogued, expected);
}

// Starts from the catalogue's keys, whereas the parameterised test below starts from the
// independent list of sizes.
TEST(PictureCatalog, EveryKeyHasAnEmbeddedPicture) {
  for (const assets::PictureEntry& entry : assets::pictureCatalog()) {
    EXPECT_TRUE(QFile::exists(picturePath(std::string(entry.key)))) << entry.key;
  }
}

class EmbeddedPicture : public testing::TestWithParam<PictureSize> {};

TEST_P(EmbeddedPicture, LoadsFromResourcesAtItsSize) {
  const PictureSize& expected = GetParam();
  const QImage image(picturePath(expected.key));
  // Stops here on a null image, whose size of 0 x 0 would only add misleading failures.
  ASSERT_FALSE(image.isNull()) << "cannot load " << picturePath(expected.key).toStdString();
  EXPECT_EQ(image.width(), expected.width);
  EXPECT_EQ(image.height(), expected.height);
  // The source for screens of twice the density: drawn afresh at twice the size.
  const QString doubled = picturePath(expected.key).replace(".png", "@2x.png");
  const QImage sharp(doubled);
  ASSERT_FALSE(sharp.isNull()) << "cannot load " << doubled.toStdString();
  // FS0, for example, is 25 x 25 pixels, so its double must be 50 x 50.
  EXPECT_EQ(sharp.size(), image.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, EmbeddedPicture, testing::ValuesIn(expectedPictures()),
                         [](const testing::TestParamInfo<PictureSize>& param) {
                           // The key becomes the end of the test's name. gtest accepts only
                           // letters, digits and underscores there and needs each name to be
                           // unique, so new keys must keep to that.
                           return param.param.key;
                         });

TEST(PicturePalette, SmallPicturesKeepToTheirColourLimits) {
  const struct {
    const char* key;
    int maxColours;
  } cases[] = {{"Explosion0", 16}, {"Explosion1", 16}, {"Explosion2", 16}, {"Torp0", 16},
               {"Torp1", 16},      {"icon", 16},       {"startup", 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QImage image = loadPicture(c.key);
    ASSERT_FALSE(image.isNull());
    const int colours = distinctColours(image);
    EXPECT_LE(colours, c.maxColours);
    // At least three colours are needed, so a plain shape on a plain background fails too.
    EXPECT_GT(colours, 2) << "a picture should be more than a flat blob";
  }
}

// Each ship is drawn once and turned: heading h points h x 45 degrees clockwise. So the even
// headings are the heading-0 picture turned by quarter turns, and the odd ones heading 1 turned.
TEST(ShipHeadings, EachHeadingIsTheSameShipTurnedClockwise) {
  for (const rulebook::RaceRow& race : rulebook::kRaces) {
    const std::string set(race.pictureSet);
    for (int heading = 2; heading < 8; ++heading) {
      SCOPED_TRACE(set + std::to_string(heading));
      // Heading 7 has base 1 and turns by 7 / 2 * 90 = 270 degrees: 45 + 270 = 315, which is 7 x
      // 45. Headings 0 and 1 are the bases themselves, so the loop begins at 2.
      const QImage base = loadPicture(set + std::to_string(heading % 2));
      const QImage turned = loadPicture(set + std::to_string(heading));
      const int degrees = (heading / 2) * 90;
      const double clockwise = meanDifference(turned, rotatedClockwise(base, degrees));
      const double anticlockwise = meanDifference(turned, rotatedClockwise(base, -degrees));
      EXPECT_LT(clockwise, 1.5);
      // A half turn gives the same picture in both directions, so it cannot tell clockwise from
      // anticlockwise.
      if (degrees != 180) {
        // The added 1 keeps the check meaningful for a perfect match: with a clockwise difference
        // of 0, the wrong direction must still differ by more than 1. This also needs the ship to
        // look different after a half turn.
        EXPECT_GT(anticlockwise, 4 * clockwise + 1);
      }
    }
  }
}

TEST(ShipHeadings, DiagonalHeadingIsNotAStraightOne) {
  for (const rulebook::RaceRow& race : rulebook::kRaces) {
    const std::string set(race.pictureSet);
    SCOPED_TRACE(set);
    // The test above takes odd headings from heading 1, so it would still pass if heading 1 were a
    // copy of heading 0. This one would not.
    EXPECT_GT(meanDifference(loadPicture(set + "0"), loadPicture(set + "1")), 3.0);
  }
}

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    // The sRGB curve has a straight part near black and a power curve above it; the channel must
    // already be scaled to 0..1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white has luminance 1, black 0 and pure blue 0.0722.
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

// The startup screen writes pure blue (#0000FF) over its background in these places; blue on
// black is unreadable, so the background there must be light.
TEST(StartupPicture, BackgroundIsLightWhereTheBlueTextsStand) {
  const QImage startup = loadPicture("startup");
  ASSERT_FALSE(startup.isNull());
  // A QRect built from two points includes both corners, so the credits area is 374 x 79 pixels.
  // The loops below use <= for the same reason.
  const struct {
    const char* what;
    QRect area;
  } places[] = {{"credits", QRect(QPoint(7, 7), QPoint(380, 85))},
                {"status line", QRect(QPoint(0, 434), QPoint(417, 451))},
                {"notice line", QRect(QPoint(0, 462), QPoint(351, 479))},
                {"right credit", QRect(QPoint(336, 462), QPoint(638, 477))},
                {"OK button", QRect(QPoint(504, 406), QPoint(631, 435))}};
  const double blue = luminance(qRgb(0, 0, 255));
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    int poor = 0;
    int pixels = 0;
    for (int y = place.area.top(); y <= place.area.bottom(); ++y) {
      for (int x = place.area.left(); x <= place.area.right(); ++x) {
        // The background is always the upper term, so one darker than the blue gives a ratio below
        // 1 and counts as poor. With blue at 0.0722, a ratio of 4.5 needs a background luminance
        // of about 0.5; white reaches about 8.6.
        const double contrast = (luminance(startup.pixel(x, y)) + 0.05) / (blue + 0.05);
        if (contrast < 4.5) ++poor;
        ++pixels;
      }
    }
    // Up to one pixel in fifty may be too dark: 590 of the 29546 in the credits area.
    EXPECT_LE(poor, pixels / 50) << poor << " of " << pixels << " pixels too dark for blue text";
  }
}

// Passes the length along with the data, so the name needs no terminating zero.
QString soundFileName(const platform::SoundFile& sound) {
  return QString::fromUtf8(sound.fileName.data(), static_cast<qsizetype>(sound.fileName.size()));
}

// The Pause sound holds up the Pause box, so it must be short.
double maxSecondsOf(const QString& fileName) {
  // Compared by file name because the caller walks the files in the folder and has no Sound value
  // at hand.
  return fileName == soundFileName(platform::soundFile(platform::Sound::kPause)) ? 2.0 : 4.0;
}

QString soundPath(const QString& fileName) {
  return QString(QUORVANE_SOUNDS_DIR) + "/" + fileName;
}

TEST(Sounds, EveryGameSoundIsPresent) {
  for (const platform::SoundFile& sound : platform::kSoundFiles) {
    EXPECT_TRUE(QFile::exists(soundPath(soundFileName(sound)))) << sound.fileName;
  }
}

// Every sound file is shipped: one the game never plays is a leftover.
TEST(Sounds, EveryShippedSoundIsOneTheGamePlays) {
  QStringList played;
  for (const platform::SoundFile& sound : platform::kSoundFiles) played << soundFileName(sound);
  const QStringList files = QDir(QUORVANE_SOUNDS_DIR).entryList({"*.wav"}, QDir::Files);
  for (const QString& name : files) EXPECT_TRUE(played.contains(name)) << name.toStdString();
}

TEST(Sounds, EverySoundFileIsCleanPcm) {
  const QStringList files = QDir(QUORVANE_SOUNDS_DIR).entryList({"*.wav"}, QDir::Files);
  // A missing folder also gives an empty list, and the loop would then pass without checking
  // anything.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile file(soundPath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string error;
    const auto wave = assets_test::readPcmWave(file.readAll(), error);
    ASSERT_TRUE(wave.has_value()) << error;
    EXPECT_EQ(wave->formatTag, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_TRUE(wave->channels == 1 || wave->channels == 2);
    EXPECT_TRUE(wave->sampleRate == 22050 || wave->sampleRate == 44100);

    EXPECT_GE(wave->seconds(), 0.3);
    EXPECT_LE(wave->seconds(), maxSecondsOf(name));
    // The game times a sound it waits for by its header: it must read the same length.
    const auto header = platform::qt::readWavInfo(soundPath(name).toStdString());
    ASSERT_TRUE(header.has_value());
    EXPECT_NEAR(header->seconds, wave->seconds(), 1e-6);

    // The RMS divides by the sample count and the edge check indexes back from the end, so both
    // need samples. The length checks above are EXPECT and do not stop the test.
    ASSERT_FALSE(wave->samples.empty());
    double peak = 0;
    double energy = 0;
    for (short sample : wave->samples) {
      peak = std::max(peak, std::abs(static_cast<double>(sample)));
      // Summed as double, since a full-scale sample squared is already about 1.07e9 and a few of
      // them would overflow an int.
      energy += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wave->samples.size()));
    // The peak may reach 31128, and the RMS below must be above 983.
    EXPECT_LT(peak, 32767 * 0.95) << "clipping";
    EXPECT_GT(rms, 32767 * 0.03) << "too quiet";
    // Faded in and out: a sound that starts or stops at full swing clicks.
    const auto edge = static_cast<std::size_t>(wave->channels);
    // Samples are interleaved, so this covers the first and last frame in every channel: for
    // stereo, the first two and the last two values. The limit of 330 is about 1% of full scale.
    for (std::size_t i = 0; i < edge; ++i) {
      EXPECT_LT(std::abs(wave->samples[i]), 330);
      EXPECT_LT(std::abs(wave->samples[wave->samples.size() - 1 - i]), 330);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Constructed after the platform variable is set, because the constructor reads it. A value
  // already in the environment is kept.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
