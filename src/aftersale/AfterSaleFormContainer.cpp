/*
 * Hosts one application form as a child view between the navigation bar and a full-width submit
 * button. Tapping the button turns it off, hands it to the form and calls pushData. The form turns
 * it back on after any refusal and leaves it off once an application is sent.
 */
#include "aftersale/AfterSaleFormContainer.h"

#include "platform/ui/Button.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "aftersale/AfterSaleApplicationForm.h"
#include "aftersale/AfterSaleHelp.h"

void AfterSaleFormContainer::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    view()->setBackgroundColor(smallviews::red());
    setUpCenterTitle(QStringLiteral("申请售后"));

    tableVC = makeForm();
    // The claimed item must be in place before pushData reads it for the request.
    tableVC->item = item;
    addChildViewController(tableVC);
    // The form's height is the screen minus the bar and the button, so it fills exactly the gap
    // between them.
    tableVC->view()->setFrame(QRectF(0, kNavHeight, w, h - kNavHeight - kButtonHeight));
    view()->addSubview(tableVC->view());

    btn = platform::makeView<platform::Button>(QRectF(0, h - kButtonHeight, w, kButtonHeight));
    btn->setTitle(QStringLiteral("提交"));
    btn->setTitleColor(Qt::white);
    btn->addAction(weak_from_this(), [this](platform::Button &) { pushDataToChild(); });
    view()->addSubview(btn);
    aftersalehelp::addHelpButton(*this);
}

void AfterSaleFormContainer::pushDataToChild()
{
    // The button goes off before sending so a second tap cannot submit twice.
    btn->setUserInteractionEnabled(false);
    tableVC->setSendbtn(btn);
    tableVC->pushData();
}

void AfterSaleFormContainer::pushgo() { aftersalehelp::pushgo(*this); }
