#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "home/records/RPTagEntity.h"

// A tile of the interest-tag grids: the tag's picture, its title in the tag's colour, and a mark on
// the picture while the tag is chosen. A tap on the picture turns the choice over.
class RPTagCollectionViewCell : public platform::CollectionViewCell {
public:
    explicit RPTagCollectionViewCell(const QRectF &frame);

    void initWithEntity(const std::shared_ptr<RPTagEntity> &entity);
    // The picture's tap: turns the tag's choice over and shows it, then tells the owner.
    void selecteAction();
    // What the owner does after the choice of a tile changed (the first-run picker restyles its
    // button); none by default.
    void setChoiceChanged(std::function<void()> choiceChanged) { m_choiceChanged = std::move(choiceChanged); }
    // Browsing the tags: no mark and no choosing by the picture.
    void setChoosable(bool choosable);

    const std::shared_ptr<RPTagEntity> &entity() const { return m_entity; }
    const std::shared_ptr<platform::ImageView> &picImageView() const { return m_picImageView; }
    const std::shared_ptr<platform::Label> &titleLbl() const { return m_titleLbl; }
    const std::shared_ptr<platform::ImageView> &selecteImageView() const { return m_selecteImageView; }
    const std::shared_ptr<platform::Button> &selecteBtn() const { return m_selecteBtn; }

private:
    void showChoice(bool chosen);

    std::shared_ptr<platform::ImageView> m_picImageView;
    std::shared_ptr<platform::Label> m_titleLbl;
    std::shared_ptr<platform::ImageView> m_selecteImageView;
    std::shared_ptr<platform::Button> m_selecteBtn;
    std::shared_ptr<RPTagEntity> m_entity;
    std::function<void()> m_choiceChanged;
};
