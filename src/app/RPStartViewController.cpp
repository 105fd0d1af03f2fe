#include "app/RPStartViewController.h"

#include "home/RPHomeBannerEntity.h"
#include "home/RPHomeLightProductEntity.h"
#include "home/RPHomeTagEntity.h"
#include "home/RecordList.h"
#include "net/MyTool.h"
#include "net/RPRequest.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

namespace {

// Records whose deletion flag is not "0" are left out.
template <class Record>
std::vector<std::shared_ptr<Record>> kept(std::vector<std::shared_ptr<Record>> records,
                                          QString Record::*deletedFlag)
{
    std::erase_if(records,
                  [deletedFlag](const auto &record) { return (*record).*deletedFlag != QLatin1String("0"); });
    return records;
}

}  // namespace

void RPStartViewController::registerScene()
{
    const QString main = QStringLiteral("Main");
    const QString identifier = QStringLiteral("RPStartViewController");
    platform::Storyboard::registerScene(main, identifier,
                                        [] { return std::make_shared<RPStartViewController>(); });
    platform::Storyboard::setInitialScene(main, identifier);
}

void RPStartViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const QString picture =
        platform::screen::height() == 480 ? QStringLiteral("480Start") : QStringLiteral("960Statrt");
    backgroundImageView =
        platform::makeView<platform::ImageView>(view()->bounds(), platform::Image::named(picture));
    backgroundImageView->setAlpha(1.0);
    view()->addSubview(backgroundImageView);

    const auto tabFrame =
        platform::Storyboard::instantiate(storyboardName(), QStringLiteral("RPBaseTabBarC"));
    const QString model = MyTool::deviceVersion();
    if (model == QLatin1String("11") || model == QLatin1String("10")) {
        if (platform::Window *window = shownWindow()) {
            window->setRootViewController(tabFrame);
        }
        return;
    }
    // An animation that changes nothing: it only holds the launch picture for its duration.
    platform::Animator::animate(
        kHoldDuration, [picture = backgroundImageView] { picture->setAlpha(1.0); },
        [weak = std::weak_ptr(std::static_pointer_cast<RPStartViewController>(shared_from_this())),
         tabFrame](bool) {
            const auto self = weak.lock();
            platform::Window *window = self ? self->shownWindow() : nullptr;
            if (window) {
                window->setRootViewController(tabFrame);
            }
        });
}

platform::Window *RPStartViewController::shownWindow() const
{
    platform::Window *own = window();
    return own ? own : platform::Window::keyWindow();
}

void RPStartViewController::requestHomeInfo()
{
    platform::Value parameters = platform::Value::Object{};
    parameters.insert(QStringLiteral("currentPage"), 1);
    parameters.insert(QStringLiteral("number"), 20);
    parameters.insert(QStringLiteral("userId"),
                      platform::UserDefaults::standard().value(QStringLiteral("userId")));
    parameters.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    const auto self = std::static_pointer_cast<RPStartViewController>(shared_from_this());
    RPRequest::requestPostWithPath(
        platform::Settings::current().hosts.mainApi + QStringLiteral("/home"), parameters,
        [self](const ResponseEnvelope &reply) {
            if (!reply.isSuccess()) {
                std::make_shared<platform::AlertView>(QString(), reply.result().text(),
                                                      QStringLiteral("确认"), QStringList())
                    ->show();
                return;
            }
            self->bannerContents =
                kept(recordsWithArray<RPHomeBannerEntity>(reply[QStringLiteral("bannerList")]),
                     &RPHomeBannerEntity::bannerIsDeleted);
            if (self->tagContents.empty()) {
                self->tagContents = kept(recordsWithArray<RPHomeTagEntity>(reply[QStringLiteral("hotList")]),
                                         &RPHomeTagEntity::tagIsDeleted);
            }
            self->freshProducts = RPHomeLightProductEntity::flashProductsWithReply(reply.dictionary());
            if (!self->freshProducts.empty()) {
                const auto &first = self->freshProducts.front();
                self->tempTime = first->flashEndTime - first->flashCurrentTime;
            }
        });
}
