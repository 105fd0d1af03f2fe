#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "checkout/CheckoutScreen.h"

class RPProductDetailEntity;
class RPProductDetailSkuEntity;

// An order confirmation shown as a list of rows (buy now, the on-device cart): the address, the goods,
// the price rows, the note and the two channels, in the sections the screen lays out. A tap on the
// address row changes or adds the address, on the note row opens the note editor, on a channel row
// chooses that channel.
class ConfirmationListScreen : public CheckoutScreen,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    struct Row {
        enum class Kind { Address, Product, Property, Price, Note, Alipay, WeChat };
        Kind kind;
        std::shared_ptr<RPProductDetailSkuEntity> entry = {};  // a property or a price line
        bool activity = false;                                 // the price line of the offer's discount
        bool fullWidthSeparator = false;
        std::shared_ptr<RPProductDetailEntity> product = {};
    };
    using Section = std::vector<Row>;

    std::shared_ptr<platform::TableView> tableView;
    // The price rows: `proName` the label, `selectdValueName` the value.
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> productPriceSkuArray;

    int numberOfSections(platform::TableView &) override { return int(m_sections.size()); }
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int section) override { return sectionGap(section); }
    void didSelectRow(platform::TableView &, const platform::IndexPath &indexPath) override;

protected:
    using CheckoutScreen::CheckoutScreen;

    // The list below the bar, down to the pay button.
    void initTableView();
    // Lays the rows out again and shows them.
    void redraw() override;
    virtual std::vector<Section> layoutSections() const = 0;
    virtual double sectionGap(int section) const = 0;
    // The price rows; with the offer's line (more than three rows) the third is drawn as a discount.
    Section priceRowsSection(bool fullWidthSeparator) const;

private:
    const Row &rowAt(const platform::IndexPath &indexPath) const;

    std::vector<Section> m_sections;
};
