#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/web/WebViewDelegate.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ReportDetailScene.h"

#include "reports/RelatedProductGrid.h"
#include "reports/ReportScreen.h"
#include "reports/records/RPReportProductModel.h"

namespace platform {
class CollectionView;
class ImageView;
class WebView;
}  // namespace platform

// A daily report that is an article: under the bar, the head picture with the title, the article as
// a web page at its full height, the related products in a grid, then the newest comments (three until
// the footer is pulled, then all, then page by page), all in one table that scrolls them together; at
// the bottom the action bar. The table is built once the page has loaded and been measured; until then
// the loading view shows.
class RPReportDetailViewController : public ReportScreen,
                                     public SceneInputs<ReportDetailScene>,
                                     public platform::WebViewDelegate {
public:
    // The scene "RPReportDetailViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const ReportDetailScene &inputs) override;

    RelatedProductGrid::Products productArray;
    // The height of the product grid and of the article page, in points.
    double height = 0;
    float webviewheight = 0;
    std::shared_ptr<platform::WebView> webView1;
    std::shared_ptr<platform::View> backGround;
    std::shared_ptr<platform::ImageView> picIV;
    std::shared_ptr<platform::View> firstSectionView;
    std::shared_ptr<platform::CollectionView> productCollectionView;

    void viewDidLoad() override;

    void initUI();
    void createMainTableView();
    void webViewDidFinishLoad(platform::WebView &webView) override;

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int section) override;
    double heightForHeader(platform::TableView &, int section) override;
    double heightForFooter(platform::TableView &, int) override { return 0.01; }

protected:
    void showDetail(const platform::Value &answer, Comments newComments) override;
    Comments &comments() override { return entity->commentList; }
    bool countRefusalCloses() const override { return true; }

private:
    double headHeight() const;
    double pageBottom() const;
    void buildBackGround();
    void addProducts();

    std::shared_ptr<RelatedProductGrid> m_grid;
    std::shared_ptr<platform::View> m_heading;
};
