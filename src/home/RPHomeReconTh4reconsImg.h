#pragma once

#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "home/records/RPRecomThEntity.h"

// One picture tile of the home feed's price-zone block. It keeps the theme's name and slogan in two
// labels that it does not show: the pictures carry their own lettering.
class RPHomeReconTh4reconsImg : public platform::ImageView {
public:
    explicit RPHomeReconTh4reconsImg(const QRectF &frame);

    void initWithEntity(const RPRecomThEntity &entity);
    // Back to an empty tile, for a fill with fewer themes than tiles.
    void clear();

    const std::shared_ptr<platform::Label> &titleLbl() const { return m_titleLbl; }
    const std::shared_ptr<platform::Label> &recomLbl() const { return m_recomLbl; }

private:
    std::shared_ptr<platform::Label> m_titleLbl;
    std::shared_ptr<platform::Label> m_recomLbl;
};
