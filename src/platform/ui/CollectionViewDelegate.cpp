/*
 * Gives every size and spacing call the matching setting of the grid's flow layout, ignoring the
 * section and index path. A delegate that overrides none of them therefore lays out exactly as no
 * delegate would.
 */
#include "platform/ui/CollectionViewDelegate.h"

#include "platform/ui/CollectionView.h"

namespace platform {

QSizeF CollectionViewDelegate::sizeForItem(CollectionView &view, const IndexPath &)
{
    return view.collectionViewLayout()->itemSize();
}

EdgeInsets CollectionViewDelegate::insetForSection(CollectionView &view, int)
{
    return view.collectionViewLayout()->sectionInset();
}

double CollectionViewDelegate::minimumLineSpacing(CollectionView &view, int)
{
    return view.collectionViewLayout()->minimumLineSpacing();
}

double CollectionViewDelegate::minimumInteritemSpacing(CollectionView &view, int)
{
    return view.collectionViewLayout()->minimumInteritemSpacing();
}

QSizeF CollectionViewDelegate::referenceSizeForHeader(CollectionView &view, int)
{
    return view.collectionViewLayout()->headerReferenceSize();
}

}  // namespace platform
