// SPDX-License-Identifier: MIT
// The icon's small renderings, as the window carries them: drawn on whole pixels, so
// every pixel is one of the drawing's five colours or clear, and the body, the head
// and the food each show.
#include "desktop/windowicon.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace {

const std::map<QRgb, const char*> parts{{qRgb(255, 0, 0), "wall"},   {qRgb(0, 0, 0), "board"},
                                        {qRgb(0, 255, 0), "body"},   {qRgb(0, 150, 100), "head"},
                                        {qRgb(255, 255, 255), "food"}};

class SmallIcon : public ::testing::TestWithParam<int> {};

TEST_P(SmallIcon, IsDrawnOnWholePixelsWithEveryPartShowing)
{
    const int size = GetParam();
    const QImage image = windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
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

INSTANTIATE_TEST_SUITE_P(Sizes, SmallIcon, ::testing::Values(16, 22, 24, 32));

} // namespace
