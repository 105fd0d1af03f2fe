#pragma once

#include <QString>

#include <memory>

#include "platform/ui/ImageView.h"

#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/records/RPHomeActiveEntity.h"

// The picture of the store's current activity, below the catalog strip; a tap opens its web page.
class RPHomeActivieCell : public RPHomeBaseCollectionViewCell {
public:
    explicit RPHomeActivieCell(const QRectF &frame);

    void initWithEntity(const RPHomeActiveEntity &entity);
    void tapAction();

    const std::shared_ptr<platform::ImageView> &activeImg() const { return m_activeImg; }
    QString actityUrl() const { return m_actityUrl; }

private:
    std::shared_ptr<platform::ImageView> m_activeImg;
    QString m_actityUrl;
};
