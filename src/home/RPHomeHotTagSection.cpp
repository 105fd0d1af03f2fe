/*
 * Builds the hot-tag section header: a button at the right end, holding a label and an arrow
 * image, that opens the tag scene for browsing. The constructor runs awakeFromNib itself, so every
 * section made in code gets the button. instanceRPHometagSection sizes the section to the screen
 * width and kHeight.
 */
#include "home/RPHomeHotTagSection.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/scenes/HomeSelecteScene.h"

namespace {

constexpr double kButtonWidth = 81.5;

}  // namespace

RPHomeHotTagSection::RPHomeHotTagSection(const QRectF &frame) : RPHomeBaseCollectionViewCell(frame)
{
    awakeFromNib();
}

std::shared_ptr<RPHomeHotTagSection> RPHomeHotTagSection::instanceRPHometagSection()
{
    return platform::makeView<RPHomeHotTagSection>(QRectF(0, 0, platform::screen::width(), kHeight));
}

void RPHomeHotTagSection::awakeFromNib()
{
    m_checkAllBtn = platform::makeView<platform::Button>(
        QRectF(platform::screen::width() - kButtonWidth - 15, 0, kButtonWidth, kHeight));
    const QSizeF button = m_checkAllBtn->size();
    // 10 above the button's middle, for a 21-high label: 47 / 2 - 10 = 13.5.
    auto label = platform::makeView<platform::Label>(QRectF(5.75, button.height() / 2 - 10, 60, 21));
    label->setText(QStringLiteral("查看全部"));
    label->setFont(platform::Font::system(15));
    label->setTextColor(smallviews::softInk());
    m_checkAllBtn->addSubview(label);
    auto arrow =
        platform::makeView<platform::ImageView>(QRectF(button.width() - 9, button.height() / 2 - 7, 9, 15),
                                                platform::Image::named(QStringLiteral("小箭头2.png")));
    arrow->setContentMode(platform::ImageView::ContentMode::AspectFit);
    m_checkAllBtn->addSubview(arrow);
    // The button belongs to the section, so the section outlives it.
    m_checkAllBtn->addAction([this](platform::Button &) { checkAllTagsAction(); });
    contentView()->addSubview(m_checkAllBtn);
}

// isSelect false opens the tags for browsing rather than choosing.
void RPHomeHotTagSection::checkAllTagsAction() { open(HomeSelecteScene{/*isSelect=*/false}); }
