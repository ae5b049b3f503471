#pragma once
// Paints a Drawing into an image at 15 twips a pixel, without antialiasing. Every
// primitive is clipped to the image in twips first, so coordinates far outside the
// box (a sentinel time, a start long before the view) never overflow a pixel number,
// and a primitive with a coordinate that is not a number is left out.
#include "gui/Drawing.h"

#include <QFont>
#include <QImage>

// Clears the image to the drawing's background and paints its items in order.
void paintDrawing(QImage& image, const Drawing& drawing, const QFont& font);
