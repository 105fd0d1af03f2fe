#pragma once

#include "Artwork.h"

#include <QImage>

// Draws one picture at double resolution (2 pixels per point).
QImage renderArtwork(const Artwork &art);
