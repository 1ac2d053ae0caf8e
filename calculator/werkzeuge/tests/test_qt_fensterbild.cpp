// The toolkit's grab of our window: a bitmap of the window's size, and a
// window that has gone gives no picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "calculator/werkzeuge/qt/qt_fensterbild.h"

namespace mv::calc {
namespace {

TEST(QtFensterbild, BitmapHasTheWindowsSize) {
  auto* fenster = new QWidget;
  fenster->resize(320, 200);
  fenster->show();
  QtFensterbild quelle(*fenster);
  const std::vector<std::uint8_t> bmp = quelle.bmp();
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  QImage bild;
  ASSERT_TRUE(bild.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"));
  EXPECT_EQ(bild.size(), fenster->size() * fenster->devicePixelRatio());
  delete fenster;
  EXPECT_TRUE(quelle.png().empty());
}

}  // namespace
}  // namespace mv::calc
