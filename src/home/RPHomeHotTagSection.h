#pragma once

#include <memory>

#include "platform/ui/Button.h"

#include "home/RPHomeBaseCollectionViewCell.h"

// The header of the hot tags: "查看全部" with an arrow at its right end, which opens all tags.
class RPHomeHotTagSection : public RPHomeBaseCollectionViewCell {
public:
    static constexpr double kHeight = 47;

    explicit RPHomeHotTagSection(const QRectF &frame = QRectF());

    // A section laid out as its layout file says: as wide as the screen.
    static std::shared_ptr<RPHomeHotTagSection> instanceRPHometagSection();

    // Opens all tags to browse them.
    void checkAllTagsAction();

    const std::shared_ptr<platform::Button> &checkAllBtn() const { return m_checkAllBtn; }

private:
    void awakeFromNib();

    std::shared_ptr<platform::Button> m_checkAllBtn;
};
