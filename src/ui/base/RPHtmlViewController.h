#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

// The web page screen, given the address of the page to show in `bannerDesc`. Shows its title until
// the page view itself is built.
class RPHtmlViewController : public RPBaseViewController {
public:
    // The scene "RPHtmlViewController" of the storyboard "Home".
    static void registerScene();

    QString bannerDesc() const { return m_bannerDesc; }
    void setBannerDesc(const QString &bannerDesc) { m_bannerDesc = bannerDesc; }

    void viewDidLoad() override;

private:
    QString m_bannerDesc;
};
