/*
 * Gives feed cells the screen's width and the height each block asks for.
 */
#include "home/RPHomeBaseCollectionViewCell.h"

void RPHomeBaseCollectionViewCell::setCellSize(double height)
{
    setSize(QSizeF(platform::screen::width(), height));
}
