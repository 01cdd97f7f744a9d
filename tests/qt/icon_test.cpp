// SPDX-License-Identifier: MIT
// The icon's renderings, as the window carries them: every size drawn on whole pixels,
// so every pixel is one of the drawing's five colours or clear, and the body, the head
// with its eye, and the food each show.
#include "desktop/windowicon.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <map>

namespace {

const std::map<QRgb, const char*> parts{{qRgb(255, 0, 0), "wall"},   {qRgb(0, 0, 0), "board"},
                                        {qRgb(0, 255, 0), "body"},   {qRgb(0, 150, 100), "head"},
                                        {qRgb(255, 255, 255), "food"}};

class Icon : public ::testing::TestWithParam<int> {
protected:
    QImage rendering() const
    {
        const int size = GetParam();
        return windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_P(Icon, IsDrawnOnWholePixelsWithEveryPartShowing)
{
    const int size = GetParam();
    const QImage image = rendering();
    ASSERT_EQ(image.size(), QSize(size, size));
    std::map<const char*, int> counts;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            ASSERT_EQ(qAlpha(pixel), 255) << "a blended pixel at " << x << "," << y;
            const auto part = parts.find(pixel | 0xff000000);
            ASSERT_NE(part, parts.end()) << "a colour of no part at " << x << "," << y;
            ++counts[part->second];
        }
    }
    for (const auto& [colour, name] : parts)
        EXPECT_GT(counts[name], 0) << "no " << name;
    EXPECT_GT(counts["head"], size / 4) << "the head is a few pixels across, wider than the body";
}

// A head a player can tell for one: a white eye inside it, apart from the food.
TEST_P(Icon, HeadHasAnEye)
{
    const QImage image = rendering();
    QRect head;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 150, 100))
                head |= QRect(x, y, 1, 1);
    ASSERT_FALSE(head.isEmpty()) << "no head";
    int eye = 0;
    for (int y = head.top() + 1; y < head.bottom(); ++y)
        for (int x = head.left() + 1; x < head.right(); ++x)
            eye += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(eye, 0) << "no eye within the head at " << head.x() << "," << head.y() << " " << head.width() << "x"
                      << head.height();
}

// Every size the window carries.
INSTANTIATE_TEST_SUITE_P(Sizes, Icon, ::testing::Values(16, 22, 24, 32, 48, 64));

} // namespace
