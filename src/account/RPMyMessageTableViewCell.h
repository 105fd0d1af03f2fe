#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPMyMessaageEntity;

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// One message: the sender's round picture, the name ("系统消息" for anything but a reply) followed 10
// points later by "回复了你的评论" on replies, the content in one line and the time sent.
class RPMyMessageTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 70;

    RPMyMessageTableViewCell();

    void initWithRPMyMessaageEntity(const RPMyMessaageEntity &message);
    void changScreeenNamelabelwidthWithNameStr(const QString &name);

    std::shared_ptr<platform::ImageView> profileImage;
    std::shared_ptr<platform::Label> screenNameLabel;
    std::shared_ptr<platform::Label> messageLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::Label> createTimeLabel;

private:
    void initLayoutViews();
};
