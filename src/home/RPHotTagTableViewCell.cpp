/*
 * Lays the hot tags out as equal-width buttons across the screen and, on a tap, opens the tag
 * detail screen for the tapped button's tag. Each button's tag is its index into `m_entitys`,
 * which ties the tap back to its record.
 */
#include "home/RPHotTagTableViewCell.h"

#include "platform/services/AnalyticsReporter.h"

#include "ui/shared/scenes/TagDetailScene.h"

RPHotTagTableViewCell::RPHotTagTableViewCell(const QRectF &frame)
    : RPHomeBaseTableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kRowHeight)))
{
}

void RPHotTagTableViewCell::initWithEntity(const std::vector<std::shared_ptr<RPHomeTagEntity>> &tags)
{
    // A reused row shows only the tags of this fill.
    for (const auto &button : m_buttons) button->removeFromSuperview();
    m_buttons.clear();
    m_entitys = tags;
    // With no tags the row stays empty and `m_entitys` is empty, so no button can be tapped.
    if (tags.empty()) return;
    // The screen width is shared evenly; for example, four tags on a 320-wide screen give buttons
    // 80 wide at x 0, 80, 160 and 240.
    const double width = platform::screen::width() / double(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        auto button = platform::makeView<RPHomeTagBtn>(QRectF(width * double(i), 0, width, kRowHeight));
        // `doneAction` reads this index back to find the tag, so the order of `m_buttons` and
        // `m_entitys` must match.
        button->setTag(int(i));
        button->addAction([this](platform::Button &sender) { doneAction(sender); });
        if (tags[i]) button->initWithEntity(*tags[i]);
        contentView()->addSubview(button);
        m_buttons.push_back(button);
    }
}

void RPHotTagTableViewCell::doneAction(const platform::Button &button)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("HotTag"));
    const std::size_t index = std::size_t(button.tag());
    // An index past the records or a null record opens nothing, although the tap is still
    // reported.
    if (index >= m_entitys.size() || !m_entitys[index]) return;
    open(TagDetailScene{m_entitys[index]->tagId});
}
