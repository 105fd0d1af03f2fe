#pragma once

#include <memory>
#include <vector>

#include "home/RPHomeBaseTableViewCell.h"
#include "home/RPHomeTagBtn.h"
#include "home/records/RPHomeTagEntity.h"

// The hot-tag row: the home tags side by side across the screen, each opening the tag's product list.
class RPHotTagTableViewCell : public RPHomeBaseTableViewCell {
public:
    static constexpr double kRowHeight = 82;

    explicit RPHotTagTableViewCell(const QRectF &frame = QRectF());

    // One button per tag, in order, each a share of the screen's width.
    void initWithEntity(const std::vector<std::shared_ptr<RPHomeTagEntity>> &tags);
    // Records the tap and opens the product list of the tag the button stands for.
    void doneAction(const platform::Button &button);

    const std::vector<std::shared_ptr<RPHomeTagEntity>> &entitys() const { return m_entitys; }
    const std::vector<std::shared_ptr<RPHomeTagBtn>> &buttons() const { return m_buttons; }

private:
    std::vector<std::shared_ptr<RPHomeTagEntity>> m_entitys;
    std::vector<std::shared_ptr<RPHomeTagBtn>> m_buttons;
};
