#pragma once

#include <QImage>

#include "Artwork.h"

// Draws one picture at `scale` pixels per point.
QImage renderArtwork(const Artwork &art, double scale);
