#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "home/HomeTileStrip.h"
#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/RPHomeLightLabel.h"
#include "home/records/RPHomeLightProductEntity.h"

// The home feed's flash-sale block: the sale's picture under a veil with a box that names the sale and
// counts down the time left, the sale's slogan, and a strip of up to ten product tiles with a see-all
// tile. The picture and the see-all tile open the flash-sale page, a tile its product.
class RPHomeFlashCollectionViewCell : public RPHomeBaseCollectionViewCell {
public:
    explicit RPHomeFlashCollectionViewCell(const QRectF &frame);

    void initWithArray(const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &array,
                       const QString &backImg, double time, const QString &title, const QString &recommd);

    void doneAction(const RPHomeProductBtn &tile);
    void tapAction();
    void tapActionForAll();

    const std::shared_ptr<platform::ImageView> &productIV() const { return m_productIV; }
    const std::shared_ptr<platform::View> &backView() const { return m_backView; }
    const std::shared_ptr<platform::Label> &title() const { return m_title; }
    const std::shared_ptr<RPHomeLightLabel> &timeLbl() const { return m_timeLbl; }
    const std::shared_ptr<platform::Label> &productTitle() const { return m_productTitle; }
    const std::shared_ptr<HomeTileStrip> &scrollView() const { return m_scrollView; }
    const std::vector<std::shared_ptr<RPHomeProductBtn>> &buttonContent() const
    {
        return m_scrollView->buttonContent();
    }
    const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &entitys() const { return m_entitys; }

private:
    void openFlashPage(const QString &event) const;

    std::shared_ptr<platform::ImageView> m_productIV;
    std::shared_ptr<platform::View> m_backView;
    std::shared_ptr<platform::Label> m_title;
    std::shared_ptr<RPHomeLightLabel> m_timeLbl;
    std::shared_ptr<platform::Label> m_productTitle;
    std::shared_ptr<HomeTileStrip> m_scrollView;
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> m_entitys;
};
