// SPDX-License-Identifier: MIT
// The strip under the board: the caption, the key help until play starts, or after a
// crash what a key does now.
#pragma once

#include "CaptionStrip.h"

#include <QRect>
#include <QString>
#include <QWidget>

// A child of the board, over its box of whole device pixels, which may start a
// fraction of a logical pixel into the widget; the board paints what lies around it.
class StripView : public QWidget {
public:
    explicit StripView(QWidget* board);

    // In logical pixels: one line of the caption's text and its margins.
    int lineHeight() const { return painting.height(); }
    // The box in the board's device pixels; an empty one while there is no board.
    void place(const QRect& deviceBox);

    // The caption, repainted from where it changes, or the key help in its place.
    void setCaption(const QString& text);
    void showKeyHelp(bool shown);
    bool showsKeyHelp() const { return keyHelpShown; }
    // After a crash, until play runs again: what a key does now, in the caption's place.
    void showGameOverWords(bool shown);
    // The text the strip shows now, whole.
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateArea(const QRect& deviceArea);

    CaptionStrip painting;
    QRect box;
    QString caption;
    bool keyHelpShown = false;
    bool gameOverWordsShown = false;
};
