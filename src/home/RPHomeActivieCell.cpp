/*
 * Shows one activity picture that fills the cell. initWithEntity loads the picture and remembers
 * the page URL, and a tap on the picture logs an analytics event and opens that URL in an HTML
 * scene.
 */
#include "home/RPHomeActivieCell.h"

#include <QUrl>

#include "platform/services/AnalyticsReporter.h"

#include "ui/shared/scenes/HtmlScene.h"

#include "home/HomeCellParts.h"

RPHomeActivieCell::RPHomeActivieCell(const QRectF &frame) : RPHomeBaseCollectionViewCell(frame)
{
    m_activeImg = homecellparts::makeTappablePicture(bounds(), [this](int) { tapAction(); });
    contentView()->addSubview(m_activeImg);
}

void RPHomeActivieCell::initWithEntity(const RPHomeActiveEntity &entity)
{
    m_activeImg->setImageWithURL(QUrl(entity.actityImageUrl));
    m_actityUrl = entity.actityUrl;
}

void RPHomeActivieCell::tapAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("New_Home_h5activity"));
    open(HtmlScene{m_actityUrl});
}
