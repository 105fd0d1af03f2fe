/*
 * Gives both search screens their shared bar behaviour: a widened back button, the search box
 * built on the custom bar, and the edit layout paired with the swipe-back switch.
 */
#include "search/SearchScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

void SearchScreen::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    if (leftItem) {
        // A wider back button, its arrow kept at the edge.
        leftItem->setFrame(QRectF(0, 26, 60, 30));
        leftItem->setContentEdgeInsets(platform::EdgeInsets{0, -20, 0, 0});
    }
}

void SearchScreen::addSearchBox()
{
    // Requires customNav to exist. The cancel action keeps only a weak link, so it calls canle
    // only while the screen is alive.
    m_searchBox.emplace(*customNav, std::weak_ptr<platform::TextFieldDelegate>(sharedAs<SearchScreen>()),
                        [weak = weak_from_this(), this] {
                            if (const auto screen = weak.lock()) canle();
                        });
}

void SearchScreen::closeVCKey(bool close)
{
    if (close) searchTF()->resignFirstResponder();
}

void SearchScreen::setSearchEditing(bool editing)
{
    m_searchBox->setEditing(editing);
    setInteractivePopEnabled(!editing);
}

void SearchScreen::setInteractivePopEnabled(bool enabled)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->setInteractivePopEnabled(enabled);
}
