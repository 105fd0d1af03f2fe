/*
 * Checks that the about page's store description wraps and shows whole on three phone widths. For
 * each width the device is changed, the navigation is rebuilt around the same root, and the page
 * is pushed from the storyboard. The label is then found by the start of its text.
 */
#include "account/RPAboutUsViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"

#include "account/AccountFixture.h"

namespace {

class AboutPageTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        RPAboutUsViewController::registerScene();
    }

    // The label on `page` whose text begins with `start`.
    static const platform::Label *labelStarting(platform::ViewController &page, const QString &start)
    {
        // Only direct subviews of the page's view are searched. A label nested deeper yields
        // nullptr, and the ASSERT_TRUE on the result stops that width.
        for (const auto &view : page.view()->subviews()) {
            const auto *label = dynamic_cast<const platform::Label *>(view.get());
            if (label && label->text().startsWith(start)) return label;
        }
        return nullptr;
    }
};

// What the store is about wraps within the page on every phone, and is read to its last character.
TEST_F(AboutPageTest, TheStoresWordsWrapAndShowWhole)
{
    for (const double width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        useDevice(width, 667);
        // Rebuilt after useDevice so the navigation and its reused root lay out at the new size
        // before the push.
        navigation = showInNavigation<RPBaseNavigationController>(root);
        const auto page = push<RPAboutUsViewController>(QStringLiteral("RPAboutUsViewController"));
        ASSERT_TRUE(page);
        const platform::Label *words = labelStarting(*page, QStringLiteral("学生党必备省钱利器"));
        ASSERT_TRUE(words);
        const platform::LaidOutText shown = words->laidOutText();
        EXPECT_FALSE(shown.truncated) << "no ellipsis";
        EXPECT_LE(shown.size().height(), words->height());
        EXPECT_LE(words->frame().right(), width);
        screenshot(QStringLiteral("RPAboutUsViewController-%1").arg(width));
    }
}

}  // namespace
