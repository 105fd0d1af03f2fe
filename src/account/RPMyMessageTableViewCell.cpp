/*
 * Builds the row's views once, in the constructor, and refills them for each message. The name
 * label and the reply caption get their frames only when a name is set, because the caption's
 * position depends on how wide the name is.
 */
#include "account/RPMyMessageTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "account/records/RPMyMessaageEntity.h"

RPMyMessageTableViewCell::RPMyMessageTableViewCell()
{
    setFrame(QRectF(0, 0, platform::screen::width(), kHeight));
    // This must follow setFrame: the content label's width is read from width(), which is only the
    // screen width once the frame is set.
    initLayoutViews();
}

void RPMyMessageTableViewCell::initLayoutViews()
{
    // A corner radius of half the 35-point width, together with clipping, makes the picture a
    // circle.
    profileImage = platform::makeView<platform::ImageView>(QRectF(16, 9, 35, 35));
    profileImage->setCornerRadius(profileImage->width() / 2);
    profileImage->setClipsToBounds(true);
    addSubview(profileImage);
    // The name and the caption start with empty frames. changScreeenNamelabelwidthWithNameStr
    // places them on every fill.
    screenNameLabel = smallviews::label(QRectF(), QString(), 12, smallviews::grey());
    addSubview(screenNameLabel);
    messageLabel = smallviews::label(QRectF(), QStringLiteral("回复了你的评论"), 12, smallviews::alarmRed());
    addSubview(messageLabel);
    contentLabel = smallviews::label(QRectF(60, 26, width() - 100, 18), QString(), 12, smallviews::ink());
    contentLabel->setBackgroundColor(Qt::transparent);
    contentLabel->setNumberOfLines(1);
    addSubview(contentLabel);
    // The placeholder time is overwritten on every fill.
    createTimeLabel =
        smallviews::label(QRectF(60, 45, 150, 18), QStringLiteral("2分钟前"), 12, smallviews::grey());
    addSubview(createTimeLabel);
}

void RPMyMessageTableViewCell::initWithRPMyMessaageEntity(const RPMyMessaageEntity &message)
{
    contentLabel->setText(message.content);
    createTimeLabel->setText(MyTool::getDateStringWithDateFormat(message.createTime));
    profileImage->setImageWithURL(QUrl(message.profileImageUrl),
                                  platform::Image::named(QStringLiteral("cell-loading.jpg")));
    // Any type other than CommentReply hides the caption and shows the fixed name instead of the
    // sender's.
    const bool reply = message.type == RPMyMessaageEntity::CommentReply;
    messageLabel->setHidden(!reply);
    changScreeenNamelabelwidthWithNameStr(reply ? message.screenName : QStringLiteral("系统消息"));
}

void RPMyMessageTableViewCell::changScreeenNamelabelwidthWithNameStr(const QString &name)
{
    // The name is measured at 12 points, the size its label was made with. For example, a
    // 50-point-wide name ends at x 110 (it starts at 60), so the caption starts at 120, leaving a
    // 10-point gap.
    const double w = platform::TextMeasurer::shared().width(name, platform::Font::system(12));
    screenNameLabel->setText(name);
    screenNameLabel->setFrame(QRectF(60, 7, w, 18));
    messageLabel->setFrame(QRectF(w + 70, 7, 110, 18));
}
