#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "home/HomeTileStrip.h"
#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/records/RPRecomThEntity.h"

// One theme block of the home feed: the theme's picture under a veil with its name and slogan, and a
// strip of up to ten of its products with a see-all tile. The picture and the see-all tile open the
// theme page, a tile its product. Blocks are reused, and every fill shows only its own theme's tiles.
class RPHomeRecomThSCell : public RPHomeBaseCollectionViewCell {
public:
    explicit RPHomeRecomThSCell(const QRectF &frame);

    void initWithEntity(const std::shared_ptr<RPRecomThEntity> &entity);
    // The block's row among the themes; the analytics events number the themes from it.
    void setReconTag(qint64 reconTag) { m_reconTag = reconTag; }
    qint64 reconTag() const { return m_reconTag; }

    void doneAction(const RPHomeProductBtn &tile);
    void tapAction();
    void tapActionForAll();

    const std::shared_ptr<RPRecomThEntity> &entity() const { return m_entity; }
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &entitys() const { return m_entitys; }
    const std::shared_ptr<platform::ImageView> &productIV() const { return m_productIV; }
    const std::shared_ptr<platform::View> &backView() const { return m_backView; }
    const std::shared_ptr<platform::Label> &title() const { return m_title; }
    const std::shared_ptr<platform::Label> &recomLbl() const { return m_recomLbl; }
    const std::shared_ptr<HomeTileStrip> &scrollView() const { return m_scrollView; }
    const std::vector<std::shared_ptr<RPHomeProductBtn>> &buttonContent() const
    {
        return m_scrollView->buttonContent();
    }

private:
    // Themes are numbered from 2 in the events: number 1 is the flash-sale block.
    qint64 themeNumber() const { return m_reconTag + 2; }
    void openThemePage(const QString &event) const;

    qint64 m_reconTag = 0;
    std::shared_ptr<RPRecomThEntity> m_entity;
    std::vector<std::shared_ptr<RPTagDetailProductEntity>> m_entitys;
    std::shared_ptr<platform::ImageView> m_productIV;
    std::shared_ptr<platform::View> m_backView;
    std::shared_ptr<platform::Label> m_title;
    std::shared_ptr<platform::Label> m_recomLbl;
    std::shared_ptr<HomeTileStrip> m_scrollView;
};
