#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/IndexPath.h"

namespace platform {

class CollectionView;
class CollectionViewDelegate;

// The phone's vertical flow layout: per section an optional header as wide as the grid, then the
// section inset, then items placed left to right in lines and lines top to bottom. A line takes items
// while they fit with the minimum inter-item spacing between them; a full line spreads its items so
// that the first touches the left inset and the last the right one (its spacing grows), while the last
// line of a section, and a line of one item, keep the minimum spacing from the left. Items are centred
// vertically in their line; lines are the minimum line spacing apart.
//
// prepare() asks the sizes once per item and keeps them with the lines (no frame per item), so a grid
// of 100,000 items costs one pass per reload and a binary search per scroll step.
class CollectionViewFlowLayout {
public:
    CollectionViewFlowLayout() = default;
    virtual ~CollectionViewFlowLayout() = default;

    // Defaults for what the grid's delegate does not say.
    QSizeF itemSize() const;
    void setItemSize(const QSizeF &size);
    double minimumLineSpacing() const;
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const;
    void setMinimumInteritemSpacing(double spacing);
    EdgeInsets sectionInset() const;
    void setSectionInset(const EdgeInsets &inset);
    QSizeF headerReferenceSize() const;
    void setHeaderReferenceSize(const QSizeF &size);

    // Lays out sections of `itemCounts` items for a grid `width` points wide, asking `delegate` (its
    // defaults when null) for every size and spacing.
    void prepare(CollectionView &view, const std::vector<int> &itemCounts, double width,
                 CollectionViewDelegate *delegate);

    QSizeF contentSize() const;
    int numberOfSections() const;
    int numberOfItems(int section) const;
    bool isValid(const IndexPath &indexPath) const;
    QRectF frameForItem(const IndexPath &indexPath) const;
    // A null rectangle when the section has no header.
    QRectF frameForHeader(int section) const;
    // In order of index path.
    std::vector<IndexPath> itemsIn(const QRectF &rect) const;
    std::vector<int> headersIn(const QRectF &rect) const;

private:
    struct Line {
        std::size_t firstItem = 0;  // across all sections
        int count = 0;
        int section = 0;
        double top = 0;
        double height = 0;
        double spacing = 0;
    };
    struct Section {
        std::size_t firstItem = 0;
        int itemCount = 0;
        std::size_t firstLine = 0;
        std::size_t lineCount = 0;
        double top = 0;
        double headerHeight = 0;
        double left = 0;
        double bottom = 0;
    };

    void layoutSection(int section, const EdgeInsets &inset, double lineSpacing, double itemSpacing);
    Line fillLine(std::size_t first, std::size_t end, double available, double itemSpacing) const;
    std::size_t lineOf(std::size_t item, const Section &section) const;

    QSizeF m_itemSize = QSizeF(50, 50);
    double m_lineSpacing = 10;
    double m_itemSpacing = 10;
    EdgeInsets m_sectionInset;
    QSizeF m_headerSize;

    double m_width = 0;
    std::vector<QSizeF> m_sizes;
    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
};

}  // namespace platform
