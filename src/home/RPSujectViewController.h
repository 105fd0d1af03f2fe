#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

// The theme page: one theme's products, with the theme's header picture (`isHeadView`) or, for a price
// zone, without it and with the zone's add-on prices. Shows its title until the page itself is built.
class RPSujectViewController : public RPBaseViewController {
public:
    // The scene "RPSujectViewController" of the storyboard "Report".
    static void registerScene();

    QString themeId() const { return m_themeId; }
    void setThemeId(const QString &themeId) { m_themeId = themeId; }
    bool isHeadView() const { return m_isHeadView; }
    void setIsHeadView(bool isHeadView) { m_isHeadView = isHeadView; }
    QString plusPrice() const { return m_plusPrice; }
    void setPlusPrice(const QString &plusPrice) { m_plusPrice = plusPrice; }
    QString plusAddPrice() const { return m_plusAddPrice; }
    void setPlusAddPrice(const QString &plusAddPrice) { m_plusAddPrice = plusAddPrice; }

    void viewDidLoad() override;

private:
    QString m_themeId;
    bool m_isHeadView = false;
    QString m_plusPrice;
    QString m_plusAddPrice;
};
