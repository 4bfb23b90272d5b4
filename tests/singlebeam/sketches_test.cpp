// Every case and section sketch draws something, and all of it on its sheet. With KIT_SNAPSHOTS
// set to a folder, each is saved there at scale 1 and 2 to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "platform/text.h"
#include "singlebeam/ui/case_sketches.h"
#include "singlebeam/ui/section_sketches.h"
#include "support/drawn.h"

namespace kit::singlebeam {
namespace {

constexpr int kMargin = 24;

// Drawn with a margin around its sheet, on a transparent ground, so that ink beyond the sheet
// shows.
QImage render(const Picture& picture, int scale) {
  QImage image((picture.size + QSize(2 * kMargin, 2 * kMargin)) * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.translate(kMargin, kMargin);
  painter.fillRect(QRect(QPoint(), picture.size), picture.paper);
  Sketch sketch(painter);
  picture.draw(sketch);
  return image;
}

void expectDrawnOnItsSheet(const Picture& picture, const std::string& file) {
  SCOPED_TRACE(picture.name);
  EXPECT_FALSE(picture.name.empty());
  ASSERT_TRUE(picture.draw);
  for (const int scale : {1, 2}) {
    const QImage image = render(picture, scale);
    const QRect sheet(QPoint(kMargin, kMargin) * scale, picture.size * scale);
    int inked = 0;
    int astray = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (!sheet.contains(x, y)) {
          astray += pixel.alpha() > 0 ? 1 : 0;
        } else if (pixel != picture.paper) {
          ++inked;
        }
      }
    }
    EXPECT_EQ(astray, 0) << "scale " << scale;
    EXPECT_GT(inked, picture.size.width() * picture.size.height() * scale * scale / 40)
        << "scale " << scale;
    if (const QString folder = qEnvironmentVariable("KIT_SNAPSHOTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      const QString name = qt(file) + (scale == 1 ? "" : "@2") + ".png";
      EXPECT_TRUE(image.copy(sheet).save(folder + '/' + name));
    }
  }
}

TEST(CaseSketches, DrawEveryCaseOnItsSheet) {
  int drawn = 0;
  for (const auto& [family, count] : {std::pair{1, 15}, {2, 14}, {3, 14}, {4, 12}}) {
    for (int n = 1; n <= count; ++n) {
      const std::string code = std::to_string(family) + "-" + std::to_string(n);
      const Picture picture = caseSketch(code);
      EXPECT_EQ(picture.size, QSize(200, 200));
      expectDrawnOnItsSheet(picture, "case-" + code);
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, 55);
  EXPECT_EQ(caseSketch("1-1").name, "简支1-1");
  EXPECT_EQ(caseSketch("2-13").name, "简/固2-13");
  EXPECT_EQ(caseSketch("4-12").name, "悬挑4-12");
  EXPECT_FALSE(caseSketch("1-16").draw);
  EXPECT_FALSE(caseSketch("1-1 ").draw);
}

TEST(CaseSketches, KeepEveryLetterClearOfEveryLine) {
  for (const auto& [family, count] : {std::pair{1, 15}, {2, 14}, {3, 14}, {4, 12}}) {
    for (int n = 1; n <= count; ++n) {
      expectLettersClear(caseSketch(std::to_string(family) + "-" + std::to_string(n)));
    }
  }
}

TEST(SectionSketches, DrawEverySectionOnItsSheet) {
  for (int n = 1; n <= 7; ++n) {
    const Picture picture = sectionSketch(static_cast<sections::SectionSketch>(n));
    expectDrawnOnItsSheet(picture, "section-" + std::to_string(n));
  }
}

TEST(SectionSketches, RolledSectionsMeasureTHalfwayOutAlongTheFlange) {
  expectFlangeThicknessHalfwayOut(sectionSketch(sections::SectionSketch::IBeam), kIBeamFlange);
  expectFlangeThicknessHalfwayOut(sectionSketch(sections::SectionSketch::Channel), kChannelFlange);
}

TEST(SectionSketches, KeepEveryLetterClearOfEveryLine) {
  // The last, a section of the user's own, writes its note on a patch that hides the axes.
  for (int n = 1; n <= 6; ++n) {
    expectLettersClear(sectionSketch(static_cast<sections::SectionSketch>(n)));
  }
}

}  // namespace
}  // namespace kit::singlebeam
