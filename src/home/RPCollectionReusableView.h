#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReusableView.h"

#include "home/records/RPTagDetailEntity.h"

// The 226-point header of a catalog or tag list: its large picture behind, a round badge, its name and
// its description.
class RPCollectionReusableView : public platform::ReusableView {
public:
    static constexpr double kHeight = 226;

    explicit RPCollectionReusableView(const QRectF &frame);

    // Keeps and shows `entity`; without one the texts are emptied and the pictures cleared.
    void initWithEntity(const RPTagDetailEntity *entity);

    const std::shared_ptr<platform::ImageView> &tagImage() const { return m_tagImage; }
    const std::shared_ptr<platform::Label> &descrLbl() const { return m_descrLbl; }
    const std::shared_ptr<platform::ImageView> &backImage() const { return m_backImage; }
    const std::shared_ptr<platform::Label> &tagTitleLbl() const { return m_tagTitleLbl; }
    const RPTagDetailEntity &entity() const { return m_entity; }

private:
    // What the header's layout file would hold: the four views and their places.
    void loadNib();

    std::shared_ptr<platform::ImageView> m_tagImage;
    std::shared_ptr<platform::Label> m_descrLbl;
    std::shared_ptr<platform::ImageView> m_backImage;
    std::shared_ptr<platform::Label> m_tagTitleLbl;
    RPTagDetailEntity m_entity;
};
