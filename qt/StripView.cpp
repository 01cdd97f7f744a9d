// SPDX-License-Identifier: MIT
// The strip's text and its painting in whole device pixels.
#include "StripView.h"

#include "devicePixels.h"

#include <QPaintEvent>
#include <QPainter>

StripView::StripView(QWidget* board) : QWidget(board) {}

// While there is no board the strip shows nothing, and stays where it was for the
// next board, which is most often the same size.
void StripView::place(const QRect& deviceBox)
{
    box = deviceBox;
    if (!box.isEmpty())
        setGeometry(logicalRect(deviceBox, devicePixelRatioF()));
}

void StripView::setCaption(const QString& text)
{
    const qreal dpr = devicePixelRatioF();
    const QRect changed = painting.changedArea(box, dpr, caption, text);
    caption = text;
    updateArea(changed);
}

void StripView::showKeyHelp(bool shown)
{
    if (shown == keyHelpShown)
        return;
    keyHelpShown = shown;
    updateArea(box);
}

void StripView::showGameOverWords(bool shown)
{
    if (shown == gameOverWordsShown)
        return;
    gameOverWordsShown = shown;
    updateArea(box);
}

// Through the board it lies on: Qt repaints the strip with the board under it, as it
// must for a widget that is not opaque, and one widget marked for repainting on a
// tick costs it about a dozen allocations less than two.
void StripView::updateArea(const QRect& deviceArea)
{
    parentWidget()->update(logicalRect(deviceArea, devicePixelRatioF()));
}

QString StripView::text() const
{
    if (keyHelpShown)
        return CaptionStrip::keyHelpText();
    return gameOverWordsShown ? CaptionStrip::gameOverText() : caption;
}

void StripView::paintEvent(QPaintEvent* event)
{
    if (box.isEmpty())
        return;
    QPainter painter(this);
    // From here on, the board's device pixels, whatever scale the painter starts with.
    painter.setWorldTransform(painter.deviceTransform().inverted());
    const qreal dpr = devicePixelRatioF();
    if (keyHelpShown)
        painting.paintKeyHelp(painter, box, dpr);
    else if (gameOverWordsShown)
        painting.paintGameOver(painter, box, dpr);
    else
        painting.paint(painter, box, dpr, caption, deviceArea(event->rect().translated(pos()), dpr));
}
