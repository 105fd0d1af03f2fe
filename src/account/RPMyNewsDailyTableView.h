#pragma once

#include <memory>

#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

#include "account/LikedPages.h"
#include "account/records/RPNewsDailyEntity.h"

class RPBaseViewController;
class RPHUDView;
class RPPromptView;

namespace platform {
class TableView;
}

// The liked reports (/praiseNews), one wide row each, page by page (LikedPages). A failed page shows
// nothing and leaves the rows; a tapped row opens the report on the hosting screen: the report made of
// products (type 1) or the report article.
class RPMyNewsDailyTableView : public platform::View,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    static std::shared_ptr<RPMyNewsDailyTableView> make(const QRectF &frame);
    explicit RPMyNewsDailyTableView(const QRectF &frame);

    // Page 1, replacing what is shown; `quiet` keeps the loading overlay hidden.
    void getDilyNetWrokBOOL(bool quiet);
    void down();
    void up();

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &, const platform::IndexPath &indexPath) override;

    std::shared_ptr<platform::TableView> dailyTabelView;
    std::shared_ptr<RPHUDView> hudView;
    std::shared_ptr<RPPromptView> promptView;
    std::weak_ptr<RPBaseViewController> superVC;
    LikedPages<RPNewsDailyEntity> pages;

private:
    void load(const RecordPager::Request &request, bool quiet);
    void addTabelView();
};
