#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

namespace platform {
class Button;
class EditableTextView;
class ImageView;
class Label;
class TextView;
}  // namespace platform

// What the rows of the per-order review tell their list.
class RPCommodityTableViewCellDelegate {
public:
    virtual ~RPCommodityTableViewCellDelegate() = default;
    // The row's text, just before its button asks to send it.
    virtual void callByEvaluateText(const QString &text) = 0;
    // The row's text changed: the list keeps it as the line's draft.
    virtual void evaluateTextChanged(qint64 row, const QString &text) = 0;
};

// One line of the per-order review: the line's picture, title, count and unit price, a box for the
// review (at most 200 characters) and the button "评论" that sends it.
class RPEvaluateCommodityTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 197;
    static constexpr int kMaxText = 200;
    // How long the row's own notices stay.
    static constexpr double kNoticeDuration = 1.3;

    RPEvaluateCommodityTableViewCell();

    // Fills the row with `line` and the draft typed for it so far.
    void initWithIndentDetailsEntity(const RPIndentDetailsEntity &line, const QString &draft);
    void sendEvaluate();
    void textViewDidChange();
    void addMBHUDWithText(const QString &text);
    void touchEnded(const platform::Touch &touch) override;

    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::ImageView> titleImage;
    std::shared_ptr<platform::TextView> titleTextView;
    std::shared_ptr<platform::Label> countLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::EditableTextView> evaluateTextView;
    std::shared_ptr<platform::Button> evaluateBtn;
    std::shared_ptr<platform::Label> placeLabel;
    QString conTextStr;
    qint64 indexpath = 0;
    std::function<void(qint64 row)> ChosenIDBlock;
    std::weak_ptr<RPCommodityTableViewCellDelegate> delegate;

private:
    void observeText();
    void showPlaceholder();
    void textChanged(const platform::Notification &notification);

    bool m_observing = false;
};
