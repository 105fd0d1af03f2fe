/*
 * Turns one SKTag into a styled button. When styledText is present, it replaces the plain text,
 * colour and font together.
 */
#include "ui/shared/SKTagButton.h"

std::shared_ptr<platform::Button> SKTagButton::buttonWithTag(const SKTag &tag)
{
    auto button = platform::makeView<platform::Button>();
    if (tag.attributedText) {
        button->setTitle(tag.attributedText->text);
        button->setTitleColor(tag.attributedText->color);
        button->setTitleFont(tag.attributedText->font);
    } else {
        button->setTitle(tag.text);
        button->setTitleColor(tag.textColor);
        // With no explicit font, the system font at fontSize is used: 15 points by default.
        button->setTitleFont(tag.font.value_or(platform::Font::system(tag.fontSize)));
    }
    button->setBackgroundColor(tag.bgColor);
    button->setContentEdgeInsets(tag.padding);
    if (!tag.bgImg.isNull()) button->setBackgroundImage(tag.bgImg);
    // Border colour and width are applied only when set, so otherwise the button keeps its own
    // border.
    if (tag.borderColor) button->setBorderColor(*tag.borderColor);
    if (tag.borderWidth != 0) button->setBorderWidth(tag.borderWidth);
    button->setUserInteractionEnabled(tag.enable);
    button->setCornerRadius(tag.cornerRadius);
    // Clipping keeps the background colour and image inside the rounded corners.
    button->setClipsToBounds(true);
    return button;
}
