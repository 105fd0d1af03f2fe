/*
 * Renders one SKU property as its name and wrapped value chips, rebuilt from scratch on every
 * fill. Chip positions come from SkuChipLayout, so the row matches the height the sheet computes
 * by the same rule. Each chip's button carries its value index as its tag. A tap writes that value
 * into the shared property entity and asks the sheet, through a weak reference, to request the
 * matching SKU.
 */
#include "product/RPSkuTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"
#include "product/RPProductDetailSkuCellView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/SkuChipLayout.h"

RPSkuTableViewCell::RPSkuTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    setWidth(platform::screen::width());
    setSelectionStyle(SelectionStyle::None);
}

void RPSkuTableViewCell::initWithEnity(const std::shared_ptr<RPProductDetailSkuEntity> &entity)
{
    m_entity = entity;
    const double width = platform::screen::width();
    // Laid out anew on every fill: a reused row shows its new property's chips only.
    contentView()->removeAllSubviews();
    m_chips.clear();
    m_nameLabel = smallviews::label(QRectF(10, 5, width - 20, 25), QString(), 15, smallviews::ink());
    m_nameLabel->setText(entity->proName);
    contentView()->addSubview(m_nameLabel);

    const QStringList values = entity->valueNames();
    const SkuChipLayout layout(values, width);
    // Sized to the value count and filled by each chip's value index, so the chips stay in value
    // order whatever line they land on; the layout places each index once, so no slot stays empty.
    m_chips.resize(size_t(values.size()));
    for (std::size_t line = 0; line < layout.lines().size(); ++line) {
        for (const SkuChipLayout::Chip &placed : layout.lines()[line]) {
            auto chip = std::make_shared<RPProductDetailSkuCellView>(
                QRectF(placed.x, double(line) * SkuChipLayout::kLineHeight + 30, placed.width,
                       SkuChipLayout::kLineHeight));
            contentView()->addSubview(chip);
            m_chips[size_t(placed.value)] = std::move(chip);
        }
    }
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        platform::Button &button = *m_chips[i]->button();
        button.setTitle(values[qsizetype(i)]);
        button.setTag(int(i));
        // A chip is selected only when its value id matches the stored choice and the property
        // counts as chosen.
        const bool chosen = entity->valueIdAt(qsizetype(i)) == entity->selecteValueId && entity->isChosen();
        button.setSelected(chosen);
        button.setBorderColor(chosen ? smallviews::red() : smallviews::grey());
        button.addAction([this](platform::Button &sender) { doneAction(sender); });
    }
}

void RPSkuTableViewCell::doneAction(platform::Button &sender)
{
    const qsizetype index = sender.tag();
    m_entity->selecteValueId = m_entity->valueIdAt(index);
    m_entity->selectdValueName = m_entity->valueNames().value(index);
    // If the sheet is gone, the choice is still recorded but nothing is requested.
    if (const auto sheet = superVC.lock()) sheet->requestOtherSkuWithSkuProps();
}
