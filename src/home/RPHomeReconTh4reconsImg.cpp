/*
 * An image tile that holds a theme's picture and two white, centred labels for its name and
 * slogan. initWithEntity loads the picture and sets both texts; clear undoes all of it for a tile
 * with no theme.
 */
#include "home/RPHomeReconTh4reconsImg.h"

#include <QUrl>

namespace {

std::shared_ptr<platform::Label> makeTileLabel(const QRectF &frame)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setTextAlignment(platform::HorizontalAlignment::Center);
    label->setTextColor(Qt::white);
    return label;
}

}  // namespace

RPHomeReconTh4reconsImg::RPHomeReconTh4reconsImg(const QRectF &frame)
    : ImageView(frame),
      m_titleLbl(makeTileLabel(QRectF(0, 10, frame.width(), 17))),
      m_recomLbl(makeTileLabel(QRectF(0, 27, frame.width(), 17)))
{
}

void RPHomeReconTh4reconsImg::initWithEntity(const RPRecomThEntity &entity)
{
    setImageWithURL(QUrl(entity.imageUrl));
    m_titleLbl->setText(entity.title);
    m_recomLbl->setText(entity.recommend);
}

void RPHomeReconTh4reconsImg::clear()
{
    // Cancelled first so a picture still loading does not appear on the cleared tile.
    cancelImageLoad();
    setImage(platform::Image());
    m_titleLbl->setText(QString());
    m_recomLbl->setText(QString());
}
