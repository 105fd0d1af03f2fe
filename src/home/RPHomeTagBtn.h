#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "home/records/RPHomeTagEntity.h"

// One tag of the hot-tag row: its round picture over its name in the tag's colour.
class RPHomeTagBtn : public platform::Button {
public:
    static constexpr double kFadeDuration = 0.2;

    explicit RPHomeTagBtn(const QRectF &frame);

    void initWithEntity(const RPHomeTagEntity &entity);

    const std::shared_ptr<platform::ImageView> &picImageView() const { return m_picImageView; }
    const std::shared_ptr<platform::Label> &titleLbl() const { return m_titleLbl; }

private:
    std::shared_ptr<platform::ImageView> m_picImageView;
    std::shared_ptr<platform::Label> m_titleLbl;
};
