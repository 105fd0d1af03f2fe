#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

class RPProductScoreView;

// One review: the reviewer's round avatar, name, stars and date above the text, on a white card. The
// reviews page fills it with initWithCommentEntity; the product page's short list with initWithEntity,
// which makes the card 10 points taller with a separator line 5 points above its bottom.
class RPNewProductCommentCell : public platform::TableViewCell {
public:
    // The stars are this high and this far apart.
    static constexpr double kStarPitch = 13;
    // Longer names are cut to their first kNameLength characters.
    static constexpr int kNameLength = 8;

    explicit RPNewProductCommentCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithCommentEntity(const RPProductDetailCommentEntity &entity);
    void initWithEntity(const RPProductDetailCommentEntity &entity);
    void removeAllImageViews();

    const std::shared_ptr<platform::View> &baseView() const { return m_baseView; }
    const std::shared_ptr<platform::ImageView> &infoIamgeView() const { return m_infoIamgeView; }
    const std::shared_ptr<platform::Label> &nameLabel() const { return m_nameLabel; }
    const std::shared_ptr<RPProductScoreView> &scoreView() const { return m_scoreView; }
    const std::shared_ptr<platform::Label> &timeLable() const { return m_timeLable; }
    const std::shared_ptr<platform::Label> &conTextLabel() const { return m_conTextLabel; }
    const std::shared_ptr<platform::View> &lineView() const { return m_lineView; }

private:
    void fill(const RPProductDetailCommentEntity &entity, double cardExtra);

    std::shared_ptr<platform::View> m_baseView;
    std::shared_ptr<platform::ImageView> m_infoIamgeView;
    std::shared_ptr<platform::Label> m_nameLabel;
    std::shared_ptr<RPProductScoreView> m_scoreView;
    std::shared_ptr<platform::Label> m_timeLable;
    std::shared_ptr<platform::Label> m_conTextLabel;
    std::shared_ptr<platform::View> m_lineView;
};
