/*
 * Lays out one tag tile and keeps the tag's chosen state, the select button's selected state and
 * the mark's visibility in step. `initWithEntity` shows the record's choice. `selecteAction` flips
 * it, shows it and tells the owner. `showChoice` and `setChoosable` both hide the mark unless the
 * tag is chosen and the button is visible.
 */
#include "home/RPTagCollectionViewCell.h"

#include <QUrl>

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

RPTagCollectionViewCell::RPTagCollectionViewCell(const QRectF &frame) : platform::CollectionViewCell(frame)
{
    const double width = frame.width();
    // The picture is a square inset 20; for example, a tile 125 wide gives an 85 by 85 picture.
    const QRectF picture(20, 20, width - 40, width - 40);
    m_picImageView = platform::makeView<platform::ImageView>(picture);
    contentView()->addSubview(m_picImageView);

    m_titleLbl = platform::makeView<platform::Label>(
        QRectF(0, picture.bottom() + 5, platform::screen::width() / 3, 20));
    m_titleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_titleLbl->setFont(platform::Font::system(15));
    contentView()->addSubview(m_titleLbl);

    // With an 85-wide picture, the mark is 41.25 by about 20.6 and sits at x 53.75 on the picture.
    const double markWidth = picture.width() * 0.25 + 20;
    m_selecteImageView = platform::makeView<platform::ImageView>(
        QRectF(picture.width() * 0.75 - 10, 0, markWidth, markWidth * 0.5),
        platform::Image::named(QStringLiteral("已添加-.png")));
    m_picImageView->addSubview(m_selecteImageView);

    m_selecteBtn = platform::makeView<platform::Button>(picture);
    // The button belongs to the tile, so the tile outlives it.
    m_selecteBtn->addAction([this](platform::Button &) { selecteAction(); });
    contentView()->addSubview(m_selecteBtn);
}

void RPTagCollectionViewCell::initWithEntity(const std::shared_ptr<RPTagEntity> &entity)
{
    // A null entity leaves the tile showing its previous tag.
    if (!entity) return;
    m_entity = entity;
    m_titleLbl->setText(entity->tag);
    m_titleLbl->setTextColor(smallviews::colour(entity->tagColor));
    m_picImageView->setImageWithURL(QUrl(entity->imageUrl),
                                    platform::Image::named(QStringLiteral("bigloading.jpg")));
    showChoice(entity->isChosen());
}

void RPTagCollectionViewCell::selecteAction()
{
    if (!m_entity) return;
    // The new choice is the inverse of the button's selected state, so it relies on `showChoice`
    // having kept the button in step with the record.
    m_entity->setChosen(!m_selecteBtn->isSelected());
    showChoice(m_entity->isChosen());
    if (m_choiceChanged) m_choiceChanged();
}

void RPTagCollectionViewCell::setChoosable(bool choosable)
{
    m_selecteBtn->setHidden(!choosable);
    // The mark shows only when the tile is choosable and the button is selected.
    m_selecteImageView->setHidden(!choosable || !m_selecteBtn->isSelected());
}

void RPTagCollectionViewCell::showChoice(bool chosen)
{
    // The mark is hidden when the button is hidden, so a tile that is not choosable never shows
    // it.
    m_selecteImageView->setHidden(!chosen || m_selecteBtn->isHidden());
    m_selecteBtn->setSelected(chosen);
}
