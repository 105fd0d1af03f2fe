#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReusableView.h"

#include "home/records/RPSubjectHeadModel.h"

// The header of a theme page: the theme's large picture under a dark veil with its slogan and a box
// saying how many shoppers are at it, and below the picture its description. Its views are built once
// and filled again at each fill.
class RPSubjectHeadCollectionReusableView : public platform::ReusableView {
public:
    static constexpr double kDetailFontSize = 14;

    explicit RPSubjectHeadCollectionReusableView(const QRectF &frame);

    // White, and filled from `model` when there is one.
    void initWithEntity(const RPSubjectHeadModel *model);

    // The description's height as the header lays it out.
    static double detailHeight(const QString &detail);

    const std::shared_ptr<platform::ImageView> &imageView() const { return m_imageView; }
    const std::shared_ptr<platform::Label> &titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<platform::Label> &recommnd() const { return m_recommnd; }
    const std::shared_ptr<platform::Label> &detailLabel() const { return m_detailLabel; }

private:
    std::shared_ptr<platform::ImageView> m_imageView;
    std::shared_ptr<platform::Label> m_titleLabel;
    std::shared_ptr<platform::Label> m_recommnd;
    std::shared_ptr<platform::Label> m_detailLabel;
};
