#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegate.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/paging/RecordPager.h"

#include "product/records/RPProductDetailSiftEntity.h"

class RPProductDetailViewController;

// A block of three tabs for the lower half of a product page: "图文详情" (the product's description page
// in a web view), "产品参数" (its parameters) and "评价" (its reviews, paged on from the server as the
// shopper pulls up). Scrolled back to its top, a list hands the scrolling back to the page's own table.
//
// The description page comes from an address in the product's reply: it is read over http(s) only,
// within the loader's time-out and size bound, and shown without a base address and without any of
// the client's script functions.
class RPProductDetailSiftTableViewCell : public platform::View,
                                         public platform::TableViewDataSource,
                                         public platform::TableViewDelegate,
                                         public platform::WebViewDelegate {
    struct Token {
        explicit Token() = default;
    };

public:
    enum Tab { Description, Parameters, Reviews };
    static constexpr double kBarHeight = 44;
    static constexpr double kIndicatorDuration = 0.3;
    static constexpr double kHandBackDuration = 0.5;

    // Only initWithFrame makes one: its lists and web view need the view shared to ask it for rows.
    static std::shared_ptr<RPProductDetailSiftTableViewCell> initWithFrame(const QRectF &frame);
    RPProductDetailSiftTableViewCell(Token, const QRectF &frame);

    // The page: its product id, its table and its bar.
    std::weak_ptr<RPProductDetailViewController> superVC;

    // Shows `entity`: loads its description page and readies its reviews to page on.
    void initWithEntity(const std::shared_ptr<RPProductDetailSiftEntity> &entity, int unused);
    void doneAction(platform::Button &sender);
    // Asks for the next page of reviews; nothing while one is on its way.
    void requestProductComments();

    const std::shared_ptr<RPProductDetailSiftEntity> &entity() const { return m_entity; }
    qint64 index() const { return m_pager.index(); }
    double documentHeight() const { return m_documentHeight; }
    const std::vector<std::shared_ptr<platform::Button>> &buttons() const { return m_buttons; }
    const std::shared_ptr<platform::View> &indicateView() const { return m_indicateView; }
    const std::shared_ptr<platform::WebView> &webView() const { return m_webView; }
    const std::shared_ptr<platform::TableView> &productPramTV() const { return m_productPramTV; }
    const std::shared_ptr<platform::TableView> &commentTV() const { return m_commentTV; }

    int numberOfRows(platform::TableView &tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;
    void webViewDidFinishLoad(platform::WebView &webView) override;

private:
    std::shared_ptr<platform::TableView> makeList(int tag);
    void loadDescription();
    void makeFooter();
    void reviewsArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &reviews() const;

    std::shared_ptr<RPProductDetailSiftEntity> m_entity;
    std::vector<std::shared_ptr<platform::Button>> m_buttons;
    std::shared_ptr<platform::View> m_indicateView;
    std::shared_ptr<platform::WebView> m_webView;
    std::shared_ptr<platform::TableView> m_productPramTV;
    std::shared_ptr<platform::TableView> m_commentTV;
    RecordPager m_pager;
    double m_documentHeight = 0;
};
