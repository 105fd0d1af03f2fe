#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <memory>

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/RPHtmlViewController.h"

#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/RPHomeFreshViewController.h"
#include "home/RPSujectViewController.h"
#include "home/RPTagDetailViewController.h"
#include "product/RPProductDetailViewController.h"
#include "reports/RPReportDetailViewController.h"
#include "reports/RPReportProductViewController.h"

#include "support/ScreenTestBase.h"

// A feed stand-in of the storyboard "Home" at the root of a navigation stack, the scenes the home
// cells open, and the analytics events written meanwhile.
class HomeCellFixture : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        platform::Storyboard::registerScene(QStringLiteral("Home"), QStringLiteral("Feed"),
                                            [] { return std::make_shared<platform::ViewController>(); });
        // The search page is the feed's own scene; a stand-in named after it will do here.
        platform::Storyboard::registerScene(
            QStringLiteral("Home"), QStringLiteral("RPSearchShopViewController"), [] {
                auto search = std::make_shared<platform::ViewController>();
                search->setTitle(QStringLiteral("RPSearchShopViewController"));
                return search;
            });
        RPHtmlViewController::registerScene();
        RPProductDetailViewController::registerScene();
        RPHomeFreshViewController::registerScene();
        RPSujectViewController::registerScene();
        RPTagDetailViewController::registerScene();
        RPReportDetailViewController::registerScene();
        RPReportProductViewController::registerScene();

        feed = platform::Storyboard::instantiate(QStringLiteral("Home"), QStringLiteral("Feed"));
        showInNavigation<RPBaseNavigationController>(feed);
        advance(1);
    }

    // Shows `cell` in the feed with the feed as its superVC.
    template <class Cell>
    std::shared_ptr<Cell> showCell(const QRectF &frame = QRectF(0, 64, 375, 100))
    {
        auto cell = platform::makeView<Cell>(frame);
        cell->setSuperVC(feed);
        feed->view()->addSubview(cell);
        return cell;
    }

    // The screen the last tap pushed onto the feed, once its push is over; nullptr when none was.
    template <class Screen = platform::ViewController>
    std::shared_ptr<Screen> pushed()
    {
        advance(1);
        const auto &stack = feed->navigationController()->viewControllers();
        if (stack.size() < 2) return nullptr;
        return std::dynamic_pointer_cast<Screen>(stack.back());
    }
    void popToFeed()
    {
        feed->navigationController()->popToRootViewController(false);
        advance(1);
    }

    // The analytics events recorded since the last call.
    static QStringList events()
    {
        QStringList names;
        QFile log(platform::AnalyticsReporter::logFilePath());
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : log.readAll().split('\n')) {
                const QJsonObject entry = QJsonDocument::fromJson(line).object();
                if (entry.value(QStringLiteral("kind")).toString() == QStringLiteral("event"))
                    names << entry.value(QStringLiteral("name")).toString();
            }
            log.close();
            log.remove();
        }
        return names;
    }

    std::shared_ptr<platform::ViewController> feed;
};
