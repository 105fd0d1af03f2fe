#pragma once

#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include "ui/shared/SKTag.h"

// The tag cloud: short texts as bordered buttons that wrap onto lines within a preferred width, with
// the size it needs as its natural size. Its subviews are exactly its tag buttons, in the tags'
// order. A tapped tag opens the search results for its title (`pushSwitch` on) or posts
// `receiveTagName` with it, which open results screens take as their new keyword.
//
// Owners configure it, then call removeAllTags and addTag once per text. The buttons' frames are
// worked out again only after the tags or the wrapping width changed.
class SKTagView : public platform::View {
public:
    using View::View;

    platform::EdgeInsets padding;  // between the view's edges and the tags
    int lineSpace = 0;             // between lines
    double insets = 0;             // between neighbouring tags on a line
    bool singleLine = false;
    bool pushSwitch = false;
    std::weak_ptr<platform::ViewController> baseVC;  // whose navigation controller the results go on
    std::shared_ptr<platform::Button> btn;           // the button made by the last addTag

    void addTag(const SKTag &tag);
    // Before `index`; at or past the end it appends.
    void insertTag(const SKTag &tag, std::size_t index);
    void removeAllTags();
    // Replaces the tag list alone; the buttons stay as they are.
    void initArr(const std::vector<SKTag> &tags);
    void onTag(platform::Button &tapped);

    double preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }
    // A new width lays the buttons out again; the same width changes nothing.
    void setPreferredMaxLayoutWidth(double width);
    const std::vector<SKTag> &tags() const { return m_tags; }
    void setTags(const std::vector<SKTag> &tags) { m_tags = tags; }
    bool didSetup() const { return m_didSetup; }
    void setDidSetup(bool didSetup) { m_didSetup = didSetup; }
    // The buttons' frames from the last layout pass that placed them.
    const std::vector<QRectF> &tagsContraints() const { return m_tagFrames; }

    // The size the tags need: wrapped within the preferred width, or on one line.
    QSizeF intrinsicContentSize() const;
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // Places the buttons (when they need it) after taking the current width as the wrapping width.
    void layoutSubviews() override;
    // Works out the buttons' frames unless they are already in place.
    void updateWrappingConstrains();

private:
    bool wraps() const { return !singleLine && m_preferredMaxLayoutWidth > 0; }
    std::shared_ptr<platform::Button> makeButton(const SKTag &tag);
    void invalidate();

    double m_preferredMaxLayoutWidth = 0;
    std::vector<SKTag> m_tags;
    std::vector<QRectF> m_tagFrames;
    bool m_didSetup = false;
};
