/*
 * Checks CollectionView's flow layout, cell and header reuse, selection and reload against Cards,
 * which serves as both data source and delegate and counts what the grid asks for. By default
 * Cards gives one section of 40 items of 150 × 200, section insets of top 10, left 5, bottom 20
 * and right 5, line spacing 10, item spacing 5 and a 0 × 0 header, which means no header. SetUp
 * sets the shared Clock to manual so animated scrolls move only when a test advances it. It also
 * resets the Card counter, registers Card under "cell" and Header under "head", and hands the same
 * Cards to the grid as both roles. A test changes counts, size or headerSize before the first
 * layout or a reload.
 */
#include "platform/ui/CollectionView.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

class Card : public CollectionViewCell {
public:
    // made counts every Card built during a test, and SetUp resets it to 0. madeWith keeps the
    // size of the frame the card was built with.
    explicit Card(const QRectF &frame) : CollectionViewCell(frame), madeWith(frame.size()) { ++made; }
    static inline int made = 0;
    QSizeF madeWith;
    // The item index cellForItem last gave this card, or −1 until then.
    int record = -1;
};

class Header : public ReusableView {
public:
    using ReusableView::ReusableView;
    // Counts each time headerForSection hands out this view, including reuses.
    int fills = 0;
};

// A two-column grid of cards with an optional header per section; counts what the grid asks.
class Cards : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    std::vector<int> counts{40};
    std::function<QSizeF(const IndexPath &)> size = [](const IndexPath &) { return QSizeF(150, 200); };
    QSizeF headerSize;

    int sizeCalls = 0;
    int headerCalls = 0;
    std::vector<IndexPath> displayed;
    std::vector<IndexPath> selected;

    int numberOfSections(CollectionView &) override { return static_cast<int>(counts.size()); }
    int numberOfItems(CollectionView &, int section) override { return counts[section]; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView &grid, const IndexPath &indexPath) override
    {
        // The cast holds because SetUp registers Card under "cell". The card handed back may be a
        // reused one, so record is always overwritten.
        auto card = std::static_pointer_cast<Card>(grid.dequeueReusableCell("cell", indexPath));
        card->record = indexPath.item();
        return card;
    }
    std::shared_ptr<ReusableView> headerForSection(CollectionView &grid, int section) override
    {
        ++headerCalls;
        auto header = std::static_pointer_cast<Header>(grid.dequeueReusableHeader("head", section));
        ++header->fills;
        return header;
    }

    QSizeF sizeForItem(CollectionView &, const IndexPath &indexPath) override
    {
        // Lets a test check that sizes are asked once per item for each reload and not again while
        // scrolling.
        ++sizeCalls;
        return size(indexPath);
    }
    EdgeInsets insetForSection(CollectionView &, int) override { return EdgeInsets{10, 5, 20, 5}; }
    double minimumLineSpacing(CollectionView &, int) override { return 10; }
    double minimumInteritemSpacing(CollectionView &, int) override { return 5; }
    QSizeF referenceSizeForHeader(CollectionView &, int) override { return headerSize; }
    void willDisplayCell(CollectionView &, CollectionViewCell &, const IndexPath &indexPath) override
    {
        displayed.push_back(indexPath);
    }
    void didSelectItem(CollectionView &, const IndexPath &indexPath) override
    {
        selected.push_back(indexPath);
    }
};

class CollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A manual clock keeps the animated scroll in selectItem from moving until the test calls
        // advance.
        Clock::shared().setManual(true);
        Card::made = 0;
        grid = makeView<CollectionView>(QRectF(0, 0, 320, 480));
        grid->registerClass<Card>("cell");
        grid->registerHeaderClass<Header>("head");
        grid->setDataSource(cards);
        grid->setDelegate(cards);
    }

    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<CollectionView> grid;
};

TEST_F(CollectionViewTest, FlowLayoutFillsLinesBetweenTheInsets)
{
    cards->counts = {5};
    cards->size = [](const IndexPath &indexPath) { return QSizeF(100, indexPath.item() == 1 ? 120 : 100); };

    // Three of 100 fit in 310 with 5 between them; the full line spreads them to both insets, the
    // last line keeps the minimum spacing; items are centred in the line's height.
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(0, 0)), QRectF(5, 20, 100, 100));
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(1, 0)), QRectF(110, 10, 100, 120));
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(2, 0)), QRectF(215, 20, 100, 100));
    // The second line starts at 10 + 120 + 10 = 140: the top inset, the tallest item of the first
    // line and the line spacing. Items 3 and 4 keep the minimum spacing of 5, so they sit at 5 and
    // 110.
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(3, 0)), QRectF(5, 140, 100, 100));
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(4, 0)), QRectF(110, 140, 100, 100));
    EXPECT_EQ(grid->contentSize(), QSizeF(320, 10 + 120 + 10 + 100 + 20));
    EXPECT_EQ(grid->frameForHeader(0), QRectF()) << "a 0 × 0 header size means no header";
}

TEST_F(CollectionViewTest, AFullLastLineIsSpreadLikeTheLinesAboveIt)
{
    cards->counts = {6};
    cards->size = [](const IndexPath &) { return QSizeF(100, 100); };
    // Six items fill the second line too, so its columns line up with the first line's x
    // positions.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(grid->frameForItem(IndexPath::forItem(column + 3, 0)).x(),
                  grid->frameForItem(IndexPath::forItem(column, 0)).x())
            << "column " << column;
}

TEST_F(CollectionViewTest, SectionsStackWithTheirHeaders)
{
    cards->counts = {2, 3};
    cards->headerSize = QSizeF(0, 44);
    // Section 0: header 44, top inset 10, one line of 200 (two 150s and 5 fit in 310), bottom
    // inset 20, a total of 274. The header is given as 0 wide but spans the grid's 320.
    const double firstSection = 44 + 10 + 200 + 20;
    EXPECT_EQ(grid->frameForHeader(1), QRectF(0, firstSection, 320, 44));
    // Item 2 begins section 1's second line: after its 44 header and 10 inset it drops 200 + 10 =
    // 210, and it sits in the first column at x 5.
    EXPECT_EQ(grid->frameForItem(IndexPath::forItem(2, 1)),
              QRectF(5, firstSection + 44 + 10 + 210, 150, 200));
}

TEST_F(CollectionViewTest, OnlyVisibleItemsGetCellsWhichAreReused)
{
    cards->counts = {1000};
    grid->layoutIfNeeded();
    // Lines of two every 210 points from y 10: three of them start before 540 (480 + margin).
    EXPECT_EQ(grid->indexPathsForVisibleItems().size(), 6u);
    EXPECT_EQ(cards->displayed.size(), 6u);
    // On the first layout each visible item gets a new card, so six are made.
    EXPECT_EQ(Card::made, 6);
    EXPECT_EQ(std::static_pointer_cast<Card>(grid->visibleCells().front())->madeWith, QSizeF(150, 200))
        << "a card is made with its item's size";

    std::set<CollectionViewCell *> instances;
    // Stepping 97 points at a time through the content, each visible cell must sit at its item's
    // layout frame. The distinct instances seen must equal the number ever made, so cells are
    // reused and not rebuilt.
    for (double y = 0; y < 100000; y += 97) {
        grid->setContentOffset(QPointF(0, y));
        for (const auto &cell : grid->visibleCells()) {
            instances.insert(cell.get());
            EXPECT_EQ(cell->frame(), grid->frameForItem(*grid->indexPathForCell(cell.get())));
        }
    }
    EXPECT_LE(Card::made, 8);
    EXPECT_EQ(static_cast<int>(instances.size()), Card::made);
    EXPECT_EQ(cards->sizeCalls, 1000) << "sizes are asked once per reload";
}

TEST_F(CollectionViewTest, AHundredThousandItemsReloadAndScrollWithAFewViews)
{
    cards->counts = {100000};
    grid->layoutIfNeeded();
    // Jumping without animation to the last of 100000 items shows it at the bottom, and still no
    // more than 8 cards are ever made.
    grid->scrollToItem(IndexPath::forItem(99999, 0), CollectionView::ScrollPosition::Bottom, false);
    const auto shown = grid->indexPathsForVisibleItems();
    EXPECT_EQ(shown.back(), IndexPath::forItem(99999, 0));
    EXPECT_LE(Card::made, 8);
}

TEST_F(CollectionViewTest, HeadersAreFilledEachTimeTheyComeIntoView)
{
    cards->counts = {20, 20};
    cards->headerSize = QSizeF(320, 50);
    grid->layoutIfNeeded();
    // Only section 0's header is in view after the first layout, so it is the only one asked for.
    EXPECT_EQ(cards->headerCalls, 1);
    auto first = std::static_pointer_cast<Header>(grid->headerView(0));
    ASSERT_TRUE(first);

    // Section 0 is 50 + 10 + (10 lines × 200 + 9 gaps × 10) + 20 = 2170 high. Section 1's header
    // therefore starts at 2170 and is in view at offset 2200, while section 0's header is not.
    grid->setContentOffset(QPointF(0, 2200));  // section 1's header
    EXPECT_EQ(cards->headerCalls, 2);
    EXPECT_FALSE(grid->headerView(0));
    EXPECT_EQ(grid->headerView(1), first) << "the header view was reused";
    EXPECT_EQ(first->fills, 2);

    grid->setContentOffset(QPointF(0, 0));
    // Coming back into view asks again for the header, even though it was filled before.
    EXPECT_EQ(cards->headerCalls, 3);
}

TEST_F(CollectionViewTest, TapSelectsAndSelectingFromCodeScrollsToTheTop)
{
    Window window(QSizeF(320, 480));
    window.rootView()->addSubview(grid);
    window.layoutIfNeeded();
    // x 240 falls in the second column (160..310), and y 300 falls in the second line (220..420),
    // so item 3 is selected.
    window.touch(QPointF(240, 300));
    EXPECT_EQ(cards->selected, std::vector<IndexPath>{IndexPath::forItem(3, 0)});

    grid->setContentOffset(QPointF(0, 2000));
    grid->selectItem(IndexPath::forItem(0, 0), true, CollectionView::ScrollPosition::Top);
    // After one second of clock time the animated scroll has finished. Offset 10 puts item 0's
    // top, at y 10, at the top of the grid.
    Clock::shared().advance(1);
    EXPECT_EQ(grid->contentOffset(), QPointF(0, 10));
    EXPECT_EQ(grid->indexPathForSelectedItem(), IndexPath::forItem(0, 0));
    EXPECT_EQ(cards->selected.size(), 1u) << "selection from code tells nobody";
}

TEST_F(CollectionViewTest, ReloadAsksAgain)
{
    grid->layoutIfNeeded();
    cards->counts = {1};
    // Reload drops the 40 items for 1, so one cell remains and the height becomes 10 + 200 + 20.
    grid->reloadData();
    EXPECT_EQ(grid->visibleCells().size(), 1u);
    EXPECT_EQ(grid->contentSize().height(), 10 + 200 + 20);
}

}  // namespace
