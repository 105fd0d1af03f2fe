// A two-column product grid of simple cards (a picture-sized box and two labels) with 100 and with
// 100,000 items: the cost of a reload, and of each frame of a scroll through 1,000 rows (scroll step,
// layout, render into a QImage), with the views alive. Neither may grow with the number of items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/foundation/Clock.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// Builds a two-column grid of simple cards with 100 or 100,000 items and times reloads and scroll
// frames with the views alive. `Grid` wires a `CollectionView` to a `Cards` object that serves as
// both data source and delegate, and hands it reusable `Card` cells registered under "cell". Each
// benchmark reports how many cards are alive, and the scroll benchmark also reports the most views
// ever in the grid, so growth with item count shows in the counters.
constexpr double kWidth = 375;
constexpr double kHeight = 667;
constexpr double kInset = 10;
constexpr double kInteritemSpacing = 5;
constexpr double kLineSpacing = 10;
// (375 - 2·10 - 5) / 2 - 2 = 173 points, so a card is 173 × 281.
constexpr double kCardWidth = (kWidth - 2 * kInset - kInteritemSpacing) / 2 - 2;  // two to a row
constexpr double kCardHeight = kCardWidth + 108;

class Card : public CollectionViewCell {
public:
    // The picture is a w × w square. The title's two lines sit 10 below it and the price 60 below
    // it, ending at w + 80, inside the card's height of w + 108.
    explicit Card(const QRectF &frame) : CollectionViewCell(frame)
    {
        ++alive;
        const double w = frame.width();
        picture->setFrame(QRectF(0, 0, w, w));
        picture->setBackgroundColor(QColor(230, 230, 230));
        title->setFrame(QRectF(5, w + 10, w - 10, 40));
        title->setNumberOfLines(2);
        title->setFont(Font::system(13));
        price->setFrame(QRectF(5, w + 60, w - 10, 20));
        price->setFont(Font::system(14));
        price->setTextColor(QColor(0xf8, 0x4e, 0x4e));
        for (const auto &part :
             {picture, std::static_pointer_cast<View>(title), std::static_pointer_cast<View>(price)})
            contentView()->addSubview(part);
        setBackgroundColor(Qt::white);
    }
    ~Card() override { --alive; }

    void fill(int item)
    {
        title->setText(QStringLiteral("春季新款纯棉休闲衬衫 第%1款").arg(item));
        price->setText(QStringLiteral("¥%1.90").arg(59 + item % 100));
    }

    // Incremented by every constructor and decremented by every destructor, so it counts the cards
    // existing at any moment across all grids.
    static inline int alive = 0;
    std::shared_ptr<View> picture = View::make();
    std::shared_ptr<Label> title = makeView<Label>();
    std::shared_ptr<Label> price = makeView<Label>();
};

class Cards : public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit Cards(int count) : count(count) {}
    int numberOfItems(CollectionView &, int) override { return count; }
    // The cast holds only because `Grid` registers `Card` under "cell"; any other registered class
    // would make it undefined.
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView &grid, const IndexPath &indexPath) override
    {
        auto card = std::static_pointer_cast<Card>(grid.dequeueReusableCell("cell", indexPath));
        card->fill(indexPath.item());
        return card;
    }
    QSizeF sizeForItem(CollectionView &, const IndexPath &) override
    {
        return QSizeF(kCardWidth, kCardHeight);
    }
    EdgeInsets insetForSection(CollectionView &, int) override
    {
        return EdgeInsets{kInset, kInset, kInset, kInset};
    }
    double minimumLineSpacing(CollectionView &, int) override { return kLineSpacing; }
    double minimumInteritemSpacing(CollectionView &, int) override { return kInteritemSpacing; }

    int count;
};

// Counts `view` itself plus every descendant, recursively.
std::size_t viewsIn(const View &view)
{
    std::size_t count = 1;
    for (const auto &subview : view.subviews()) count += viewsIn(*subview);
    return count;
}

struct Grid {
    // `view` is built from its default member initializer before this body runs, so it exists
    // here. Being declared after `cards`, it is destroyed first.
    explicit Grid(int count) : cards(std::make_shared<Cards>(count))
    {
        view->registerClass<Card>("cell");
        view->setDataSource(cards);
        view->setDelegate(cards);
        view->layoutIfNeeded();
    }
    std::shared_ptr<Cards> cards;
    std::shared_ptr<CollectionView> view = makeView<CollectionView>(QRectF(0, 0, kWidth, kHeight));
};

void BM_Reload(benchmark::State &state)
{
    Grid grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        grid.view->reloadData();
        grid.view->layoutIfNeeded();
    }
    // Read after the loop, so it shows the cells left alive by the last reload.
    state.counters["cards_alive"] = Card::alive;
}

// One iteration is one frame: the content moves half a row, the grid lays out and is painted.
void BM_ScrollFrame(benchmark::State &state)
{
    Grid grid(static_cast<int>(state.range(0)));
    QImage frame(static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_ARGB32_Premultiplied);
    // 281 + 10 = 291 points per row, so each frame moves 145.5.
    const double row = kCardHeight + kLineSpacing;
    // Taken once, after the initial layout; the content size is not expected to change while
    // scrolling.
    const double end = grid.view->maximumContentOffset().y();
    double y = 0;
    std::size_t mostViews = 0;
    for (auto _ : state) {
        y += row / 2;
        if (y > end) y = 0;  // a short list is scrolled through again from the top
        grid.view->setContentOffset(QPointF(0, y));
        grid.view->layoutIfNeeded();
        QPainter painter(&frame);
        grid.view->render(painter);
        painter.end();
        // The largest view count over all frames, not the last one, so a temporary surplus of
        // cells still shows.
        mostViews = std::max(mostViews, viewsIn(*grid.view));
    }
    state.counters["cards_alive"] = Card::alive;
    state.counters["views_in_grid"] = static_cast<double>(mostViews);
}

// 2,000 frames of half a row: a scroll through 1,000 rows.
BENCHMARK(BM_Reload)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
// 2000 × 145.5 = 291,000 points, which is 1,000 rows of 291.
BENCHMARK(BM_ScrollFrame)->Arg(100)->Arg(100000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform only when none is chosen, so the benchmark runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The shared clock is switched to manual before any benchmark runs.
    Clock::shared().setManual(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
